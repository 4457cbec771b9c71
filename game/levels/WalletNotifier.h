#pragma once

namespace Quillon::Services::Collectables {
class ICollectableWallet;
}

namespace Gameplay::Levels {

// Watches one wallet for running out. The first time the amount is 0 or below it alerts once and marks
// the wallet with that amount; while marked it stays quiet unless the amount drops below the mark, which
// is a further drop (`wasAlreadyAlerted`). An amount above 0 lifts the mark; the remembered amount is
// kept until the next first alert replaces it.
class WalletNotifier {
  public:
    explicit WalletNotifier(const Quillon::Services::Collectables::ICollectableWallet* wallet)
        : _wallet(wallet) {}

    bool NeedAlert(bool& wasAlreadyAlerted);
    // Lifts the mark only.
    void Reset() { _wasAlerted = false; }

  private:
    bool _wasAlerted = false;
    int _lastAmount = 0;
    const Quillon::Services::Collectables::ICollectableWallet* _wallet;
};

}  // namespace Gameplay::Levels
