#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "game/user_interface/event_popup/OutcomeDisplay.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation;
using Gameplay::UserInterface::OutcomeDisplay;

struct PriceCase {
    const char* name;
    const char* budgetChange;  // the authored EventBudget entry, or empty for none
    bool chargedOnPress;
    int price;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class OutcomeDisplayPrice : public Testing::EngineTest, public ::testing::WithParamInterface<PriceCase> {};

// The price an answer shows is the budget loss it charges on the press; the smallest int, whose
// negation does not fit, asks the largest price rather than a negative or wrapped one.
TEST_P(OutcomeDisplayPrice, IsTheBudgetLossChargedOnThePress) {
    const PriceCase& c = GetParam();
    OutcomeWithoutAnimation outcome;
    std::string json = std::string(R"({"ShowMoneyOnStart": )") + (c.chargedOnPress ? "true" : "false");
    if (*c.budgetChange)
        json +=
            std::string(R"(, "resources": {"_keys": ["EventBudget"], "_values": [)") + c.budgetChange + "]}";
    Testing::ReadAuthored(outcome, json + "}");
    Engine::GameObject object("Answer");
    auto& display = object.AddComponent<OutcomeDisplay>();
    display.Setup(&outcome);
    EXPECT_EQ(display.Price(), c.price);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeDisplayPrice,
    ::testing::Values(PriceCase{"ALoss", "-40", true, 40}, PriceCase{"AGainShowsNone", "25", true, 0},
                      PriceCase{"NoBudgetEntryShowsNone", "", true, 0},
                      PriceCase{"ALossLeftToTheSummaryShowsNone", "-40", false, 0},
                      PriceCase{"TheSmallestIntAsksTheLargestPrice", "-2147483648", true, INT_MAX}),
    Testing::CaseName{});

}  // namespace
