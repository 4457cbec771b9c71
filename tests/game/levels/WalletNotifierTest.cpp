/*
 * Feeds one notifier a sequence of wallet amounts per case and checks each answer, which depends
 * on the amounts the same notifier has seen before.
 */
#include "game/levels/WalletNotifier.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/InfoPopupsFixture.h"

namespace {

using Quillon::Services::Collectables::eResource;

// One check of the notifier: the wallet's amount, what the notifier answers and whether it calls the
// answer a further drop.
struct Step {
    int amount;
    bool alerts;
    bool droppedFurther;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class WalletNotifierRules : public ::testing::TestWithParam<Case> {};

TEST_P(WalletNotifierRules, AlertsOnceAtZeroOrBelowAndAgainOnlyOnAFurtherDrop) {
    std::vector<std::string> journal;
    Testing::JournalWallet wallet(eResource::EventBudget, journal);
    Gameplay::Levels::WalletNotifier notifier(&wallet);
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("amount " + std::to_string(step.amount));
        wallet.amount = step.amount;
        // Starts as true so that an expected false proves the notifier writes the flag itself.
        bool droppedFurther = true;
        EXPECT_EQ(notifier.NeedAlert(droppedFurther), step.alerts);
        EXPECT_EQ(droppedFurther, step.droppedFurther);
    }
}

// The first alert sets a mark, and a later alert needs an amount below it. In the steps -5, -8, -6
// the last one still alerts because the mark stays at -5; had it moved to -8, -6 would be quiet.
// An amount above zero clears the mark, so -2 after 4 is a first alert again and not a further
// drop.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletNotifierRules,
    ::testing::Values(
        Case{"AboveZeroNeverAlerts", {{5, false, false}, {1, false, false}}},
        Case{"ZeroAlertsOnceThenStaysQuiet", {{0, true, false}, {0, false, false}}},
        Case{"ADropBelowTheMarkFails", {{0, true, false}, {-10, true, true}}},
        Case{"ANegativeMarkStaysQuietAtOrAboveIt",
             {{-5, true, false}, {-5, false, false}, {-3, false, false}}},
        Case{"TheMarkIsNotMovedByADrop", {{-5, true, false}, {-8, true, true}, {-6, true, true}}},
        Case{"AnAmountAboveZeroLiftsTheMark", {{0, true, false}, {4, false, false}, {-2, true, false}}}),
    Testing::CaseName{});

}  // namespace
