#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

namespace Quillon::Popups::ProgressionButton {

class Lock;

// A popup button that opens at a level: while locked its graphics (those among its children) wear the
// authored passive colour and its lock shows; unlocked they are white and the lock is hidden. What a tap
// does is the presenter's business.
class LevelDependentButton final : public Engine::Component {
  public:
    void BindButton(std::function<void()> onClick);
    void ShowLock(int openLevel);
    void HideLock();
    void PlayHintAnimation();
    void SetColor(const glm::vec4& color);

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override { setRefs(); }

  private:
    void setRefs();

    glm::vec4 m_PassiveColor{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Button* m_Button = nullptr;
    std::vector<Engine::Graphic*> m_BaseElements;
    Lock* m_Lock = nullptr;
};

}  // namespace Quillon::Popups::ProgressionButton
