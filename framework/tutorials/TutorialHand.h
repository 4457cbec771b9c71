#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Quillon::Tutorials {

// The tutorial's pointing hand: pulses on a spot, or presses and slides from a start to an end over and
// over. Each Play switches the hand on; Hide switches it off and stops it. Disabling the hand kills the
// slide.
class TutorialHand final : public Engine::Component {
  public:
    // Pulses the hand's scale forever, at `startPosition` (world) when given.
    void PlayAnimation(std::optional<glm::vec3> startPosition = std::nullopt);
    // Press, slide to the end, release, pause, back to the start; forever.
    void PlayMovingAnimation(const glm::vec3& startPosition, const glm::vec3& endPosition);
    // The same slide, each pass starting from where `target` is when the pass begins. The target must
    // outlive the animation.
    void PlayMovingAnimation(Engine::Transform& target, const glm::vec3& endPosition);
    void Hide();

    void OnDisable() override;

  private:
    Engine::Tween m_Tween;
};

}  // namespace Quillon::Tutorials
