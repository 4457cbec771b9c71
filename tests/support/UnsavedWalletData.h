#pragma once

#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/collectables/ICollectableInitialDataProvider.h"
#include "framework/services/saving/ICollectableSaver.h"

namespace Testing {

// What a wallet is built from when nothing of it is persisted: a saver that stores nothing and reads 0,
// and the animation settings of a new configuration asset, which a test may author before building.
class UnsavedWalletData final : public Quillon::Services::Collectables::ICollectableInitialDataProvider {
  public:
    const Quillon::Services::Collectables::ICollectableAnimationData& AnimationData() const override {
        return animation;
    }
    Quillon::Services::Savings::ICollectableSaver& CollectableSaver() const override { return saver; }

    Quillon::Services::Collectables::CollectableAnimationData animation;

  private:
    class NoSaver final : public Quillon::Services::Savings::ICollectableSaver {
      public:
        int GetCollectable(Quillon::Services::Collectables::eResource) override { return 0; }
        void SetCollectable(Quillon::Services::Collectables::eResource, int) override {}
    };
    mutable NoSaver saver;
};

}  // namespace Testing
