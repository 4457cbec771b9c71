#pragma once

#include <functional>

#include "framework/services/IService.h"

namespace Quillon::Services::Ads {

// Adverts. Every operation answers whether it could be done; a rewarded advert that is shown calls
// exactly one of its two callbacks, once.
class IAdsService : public virtual IService {
  public:
    virtual bool TryGetRewarded() = 0;
    virtual bool TryShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed) = 0;
    virtual bool TryShowInterstitial() = 0;
    virtual bool TryAddBanner() = 0;
};

}  // namespace Quillon::Services::Ads
