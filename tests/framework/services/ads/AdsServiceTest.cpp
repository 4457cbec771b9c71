/*
 * Pins down an ads service that offers nothing: its requests return false, and both rewarded
 * callbacks share one counter, so zero proves neither ran.
 */
#include "framework/services/ads/AdsService.h"

#include <gtest/gtest.h>

namespace {

using Quillon::Services::Ads::AdsService;

TEST(AdsService, NoAdvertIsAvailableAndNoCallbackEverRuns) {
    AdsService ads;
    int callbacks = 0;
    EXPECT_FALSE(ads.TryGetRewarded());
    EXPECT_FALSE(ads.TryShowRewarded([&] { ++callbacks; }, [&] { ++callbacks; }));
    EXPECT_FALSE(ads.TryShowInterstitial());
    EXPECT_FALSE(ads.TryAddBanner());
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
