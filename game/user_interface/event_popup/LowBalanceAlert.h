#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface {

// The short "not enough money" hint that flies out of an answer button. One hint plays at a time: a
// press while it plays does not restart it. It grows from half size while it flies to the anchored
// position of "MovingPoint" (a sibling of the hint text) over 1 s, waits 0.5 s, punches its scale and
// disappears, its authored text and position restored.
class LowBalanceAlert final : public Engine::Component {
  public:
    void Show();
    void Show(const std::string& customText);
    bool IsPlaying() const;

    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void reset();

    Engine::RectTransform* movingPoint = nullptr;
    Engine::Text* display = nullptr;
    std::string _defaultText;
    glm::vec2 _startPosition{0.0f, 0.0f};
    Engine::Sequence _animationTween;
};

}  // namespace Gameplay::UserInterface
