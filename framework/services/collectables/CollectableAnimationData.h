#pragma once

#include "engine/content/Asset.h"
#include "framework/services/collectables/ICollectableAnimationData.h"
#include "framework/services/collectables/SendingData.h"
#include "framework/services/collectables/WalletData.h"

namespace Quillon::Services::Collectables {

// The configuration of flying wallet icons and wallet punches, held by the root configuration as its
// CollectableData.
class CollectableAnimationData final : public Engine::Asset, public ICollectableAnimationData {
  public:
    const SendingData& SendingAnimationData() const override { return m_SendingAnimationData; }
    const WalletData& WalletAnimationData() const override { return m_WalletAnimationData; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    SendingData m_SendingAnimationData;
    WalletData m_WalletAnimationData;
};

}  // namespace Quillon::Services::Collectables
