#pragma once

namespace Quillon::Services::Collectables {

class SendingData;
class WalletData;

// The look and timing of wallet animations: the flights of icons and the wallet's own punch.
class ICollectableAnimationData {
  public:
    virtual ~ICollectableAnimationData() = default;

    virtual const SendingData& SendingAnimationData() const = 0;
    virtual const WalletData& WalletAnimationData() const = 0;
};

}  // namespace Quillon::Services::Collectables
