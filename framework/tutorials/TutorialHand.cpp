/*
 * Animates the hand with tweens on its own transform, in two ways. The slide is a sequence kept in
 * m_Tween, while the pulse is not stored and can only be stopped by killing the tweens of the
 * transform. Hide therefore does both and then restores the scale.
 */
#include "framework/tutorials/TutorialHand.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Quillon::Tutorials {

ENGINE_REGISTER_TYPE(Engine::Component, TutorialHand);

namespace {

// Press (shrink), slide to the end, release (grow back), pause.
Engine::Sequence pressAndSlide(Engine::Transform& hand, const glm::vec3& endPosition) {
    // One pass takes 0.5 + 1.0 + 0.5 + 0.5 = 2.5 s. The scale ends at 1 again, so the next pass
    // starts from the same size.
    return Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(hand, 0.8f, 0.5f))
        .Append(Engine::Tweens::Move(hand, endPosition, 1.0f))
        .Append(Engine::Tweens::Scale(hand, 1.0f, 0.5f))
        .AppendInterval(0.5f);
}

}  // namespace

void TutorialHand::PlayAnimation(std::optional<glm::vec3> startPosition) {
    if (startPosition) transform().SetPosition(*startPosition);
    gameObject().SetActive(true);
    // Old tweens are killed before the scale is reset; otherwise one still running could overwrite
    // the reset and the pulse would start from a wrong size.
    Engine::Tweens::Kill(&transform());
    transform().SetLocalScale(glm::vec3(1.0f));
    Engine::Tweens::PunchScale(transform(), glm::vec3(-0.15f), 0.5f, 1, 1.0f).SetLoops(-1);
}

void TutorialHand::PlayMovingAnimation(const glm::vec3& startPosition, const glm::vec3& endPosition) {
    gameObject().SetActive(true);
    transform().SetPosition(startPosition);
    // The callback comes after the pause, so the hand rests at the end for 0.5 s and then jumps
    // back to the start.
    m_Tween = pressAndSlide(transform(), endPosition)
                  .AppendCallback([this, startPosition] { transform().SetPosition(startPosition); })
                  .SetLoops(-1);
}

void TutorialHand::PlayMovingAnimation(Engine::Transform& target, const glm::vec3& endPosition) {
    gameObject().SetActive(true);
    transform().SetPosition(target.Position());
    // Restarts itself on completion instead of looping, because a loop would keep the first start
    // position. Each new call reads the target's position afresh, so the hand follows a target
    // that moved during the last pass.
    m_Tween = pressAndSlide(transform(), endPosition).OnComplete([this, &target, endPosition] {
        PlayMovingAnimation(target, endPosition);
    });
}

void TutorialHand::Hide() {
    gameObject().SetActive(false);
    m_Tween.Kill();
    Engine::Tweens::Kill(&transform());
    // A slide stopped midway can leave the hand shrunk, as far as 0.8, so the full size is put
    // back for the next use.
    transform().SetLocalScale(glm::vec3(1.0f));
}

void TutorialHand::OnDisable() {
    m_Tween.Kill();
}

}  // namespace Quillon::Tutorials
