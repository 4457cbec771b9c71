#pragma once

#include <functional>

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Quillon::Services::Collectables {
class ICollectableService;
class ICollectableWallet;
}  // namespace Quillon::Services::Collectables

namespace Gameplay::UserInterface::InfoPopups {

// Applies a summary's changes to the budget and the happiness meter. A gain flies from the summary row's
// icon; a loss is taken at once (the budget may go below zero). The happiness continuation always runs,
// once: after the last icon of a gain has landed, at once for a loss, no change or a missing meter.
class ResourceAdjuster {
  public:
    explicit ResourceAdjuster(const Quillon::Services::Collectables::ICollectableService* collectableService);

    void TryUpdateMoney(int amount, Engine::RectTransform* target);
    void TryUpdateHappiness(int amount, Engine::RectTransform* target, Engine::Sprite* icon,
                            std::function<void()> onCompleted);

  private:
    Quillon::Services::Collectables::ICollectableWallet* _wallet = nullptr;
    Quillon::Services::Collectables::ICollectableWallet* _happiness = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
