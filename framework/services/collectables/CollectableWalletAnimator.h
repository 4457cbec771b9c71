#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/services/collectables/WalletData.h"

namespace Engine {
class RectTransform;
}

namespace Quillon::Services::Collectables {

// The wallet's feedback on its amount text: a scale punch on gains and payments, and a left-right shake
// when a payment is refused. A new punch or shake replaces the running one; a shake always starts from
// where the text stood when the wallet was built, so repeated shakes never make it drift.
class CollectableWalletAnimator {
  public:
    CollectableWalletAnimator(glm::vec3 startAmountPosition, const WalletData& walletData,
                              Engine::RectTransform* amountRect);

    void PlayAmountAnimation();
    void Shake();

  private:
    glm::vec3 m_StartAmountPosition;
    WalletData m_WalletData;
    Engine::RectTransform* m_AmountRect;
    Engine::Tween m_PunchingAmount;
    Engine::Sequence m_ShakeAmount;
};

}  // namespace Quillon::Services::Collectables
