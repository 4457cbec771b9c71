#pragma once

#include "framework/services/ads/IAdsService.h"

namespace Quillon::Services::Ads {

// The build without an advert provider: no advert is ever available, every operation answers false at
// once and no callback ever runs.
class AdsService final : public IAdsService {
  public:
    bool TryGetRewarded() override;
    bool TryShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed) override;
    bool TryShowInterstitial() override;
    bool TryAddBanner() override;
};

}  // namespace Quillon::Services::Ads
