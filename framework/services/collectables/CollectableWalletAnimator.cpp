/*
 * Plays two independent tweens on the amount text, each with a handle to its last run: that run is
 * killed, the property it moves is put back to rest, and a new one starts. Without a rect both
 * calls do nothing.
 */
#include "framework/services/collectables/CollectableWalletAnimator.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Quillon::Services::Collectables {

namespace {
constexpr float kShakeDistance = 5.0f;
constexpr float kShakeTime = 0.1f;
constexpr int kShakeVibrato = 2;
}  // namespace

CollectableWalletAnimator::CollectableWalletAnimator(glm::vec3 startAmountPosition,
                                                     const WalletData& walletData,
                                                     Engine::RectTransform* amountRect)
    : m_StartAmountPosition(startAmountPosition), m_WalletData(walletData), m_AmountRect(amountRect) {}

void CollectableWalletAnimator::PlayAmountAnimation() {
    if (!m_AmountRect) return;
    const WalletData::AnimationData& punch = m_WalletData.AmountAnimation;
    m_PunchingAmount.Kill();
    // A killed punch can leave the text part-way scaled; without this line, quick repeats would
    // start from that size and could build up.
    m_AmountRect->transform().SetLocalScale(glm::vec3(1.0f));
    m_PunchingAmount =
        Engine::Tweens::PunchScale(m_AmountRect->transform(), punch.Scale, punch.Time, punch.Vibration, 1.0f);
}

void CollectableWalletAnimator::Shake() {
    if (!m_AmountRect) return;
    m_ShakeAmount.Kill();
    m_AmountRect->SetAnchoredPosition({m_StartAmountPosition.x, m_StartAmountPosition.y});
    m_ShakeAmount = Engine::Tweens::NewSequence();
    m_ShakeAmount.Append(Engine::Tweens::PunchAnchorPos(*m_AmountRect, {kShakeDistance, 0.0f}, kShakeTime,
                                                        kShakeVibrato, 1.0f));
    // Appended, so it starts when the first punch has ended: one to the right for 0.1, then one to
    // the left for 0.1, 0.2 in all.
    m_ShakeAmount.Append(Engine::Tweens::PunchAnchorPos(*m_AmountRect, {-kShakeDistance, 0.0f}, kShakeTime,
                                                        kShakeVibrato, 1.0f));
}

}  // namespace Quillon::Services::Collectables
