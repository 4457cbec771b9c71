#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::Collectables {
class CollectableAnimationData;
}

namespace Quillon::Services::StaticData {

class AudioDataConfig;
class GameplayDataConfig;
class InputDataConfig;
class PopupDataConfig;

// The game's configuration as the services see it: five sub-assets, loaded once before any service is
// built and never changed. Consumers fetch it once, when they are built, and keep references.
class IGameStaticDataService : public virtual IService {
  public:
    virtual AudioDataConfig* AudioData() const = 0;
    virtual Collectables::CollectableAnimationData* CollectableData() const = 0;
    virtual GameplayDataConfig* GamePlay() const = 0;
    virtual InputDataConfig* Input() const = 0;
    virtual PopupDataConfig* PopupData() const = 0;
};

}  // namespace Quillon::Services::StaticData
