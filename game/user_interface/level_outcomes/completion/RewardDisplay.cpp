/*
 * Keeps the reward's running amount and mirrors it in a text. Resetting and adding both change the
 * number first and then redraw it; only adding also punches the text and the icon. Both are looked
 * up in OnValidate, and a missing one is skipped.
 */
#include "game/user_interface/level_outcomes/completion/RewardDisplay.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/extensions/IntExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::Completion::RewardDisplay);

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

void RewardDisplay::ResetAmount() {
    m_Amount = 0;
    showAmount();
}

// The animation flag is ignored: the punch plays either way, even for a share of 0.
void RewardDisplay::Add(int amount, bool) {
    m_Amount = Quillon::Extensions::IntExtension::ClampedSum(m_Amount, amount);
    showAmount();
    if (display) PunchTarget(&display->rectTransform());
    PunchTarget(m_Target);
}

void RewardDisplay::showAmount() {
    if (display) display->text = std::to_string(m_Amount);
}

void RewardDisplay::PunchTarget(Engine::RectTransform* target) {
    if (!target) return;
    Engine::Transform& transform = target->transform();
    // Additions can follow each other quickly. Ending the running tween and restoring scale 1
    // makes each punch start from normal size, so the scale cannot drift.
    Engine::Tweens::Kill(&transform);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Tweens::PunchScale(transform, {0.4f, 0.4f, 0.4f}, 0.05f, 3, 1.0f);
}

void RewardDisplay::OnValidate() {
    display = gameObject().GetComponentInChildren<Engine::Text>(true);
    m_Target =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::RectTransform>(transform(), "Icon");
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
