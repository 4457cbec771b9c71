#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Quillon::Popups::ProgressionButton {

// The lock over a level-locked button and its hint "Level {0} needed!". A tap on the locked button plays
// the hint: it grows from half size while it slides to the anchored position of "MovingPoint" over 1 s,
// waits 1 s, punches its scale and hides, 2.25 s in all; a tap while the hint shows does nothing.
// Enabling the lock puts the hint back at its start, hidden; disabling it stops the hint where it is.
class Lock final : public Engine::Component {
  public:
    // Switches the lock on with the hint's text for that level.
    void Show(int openLevel);
    void Hide();
    void PlayHintAnimation();

    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::RectTransform* m_HintRect() const;

    Engine::Text* m_Hint = nullptr;
    Engine::RectTransform* m_MovingPoint = nullptr;
    glm::vec2 m_StartPosition{0.0f, 0.0f};
    Engine::Sequence m_AnimationTween;
};

}  // namespace Quillon::Popups::ProgressionButton
