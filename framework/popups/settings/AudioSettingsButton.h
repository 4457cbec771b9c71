#pragma once

#include <functional>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "framework/utilities/VisualData.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Quillon::Popups::Settings {

// One switch of the settings popup: a button whose "Icon" shows the switch's state. The on sprite is the
// icon's sprite as authored; the off sprite is authored beside it; the colours (Active while on, Passive
// while off) are given at run time.
class AudioSettingsButton final : public Engine::Component {
  public:
    // Keeps the colours; answers the button on the component's object.
    Engine::Button* Init(const Utilities::VisualData<glm::vec4>& visualData);
    void BindButton(std::function<void()> action);
    void UpdateVisual(bool value);

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override { setRefs(); }

  private:
    void setRefs();

    Engine::Sprite* m_IconSpriteOn = nullptr;
    Engine::Sprite* m_IconSpriteOff = nullptr;
    Engine::Image* m_Icon = nullptr;
    Engine::Button* m_Button = nullptr;
    Utilities::VisualData<glm::vec4> m_ColorData;
};

}  // namespace Quillon::Popups::Settings
