#pragma once

namespace Quillon::Services::Savings {
class ICollectableSaver;
}

namespace Quillon::Services::Collectables {

class ICollectableAnimationData;

// What every wallet needs when it is built: the animation settings and where amounts are persisted.
class ICollectableInitialDataProvider {
  public:
    virtual ~ICollectableInitialDataProvider() = default;

    virtual const ICollectableAnimationData& AnimationData() const = 0;
    virtual Savings::ICollectableSaver& CollectableSaver() const = 0;
};

}  // namespace Quillon::Services::Collectables
