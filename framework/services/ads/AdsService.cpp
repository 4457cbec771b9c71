/*
 * Refuses each request without keeping any state; callers of TryShowRewarded must act on the
 * result, since neither callback follows.
 */
#include "framework/services/ads/AdsService.h"

namespace Quillon::Services::Ads {

bool AdsService::TryGetRewarded() {
    return false;
}

bool AdsService::TryShowRewarded(std::function<void()>, std::function<void()>) {
    return false;
}

bool AdsService::TryShowInterstitial() {
    return false;
}

bool AdsService::TryAddBanner() {
    return false;
}

}  // namespace Quillon::Services::Ads
