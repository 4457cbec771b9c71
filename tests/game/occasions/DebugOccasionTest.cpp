/*
 * Checks an occasion that draws its whole sequence at setup and lets a tester step back and forth
 * in it. Serving and stepping share one position: Next moves it on, Add and Remove shift it within
 * the drawn events, and the next title is read from it. The fixture puts this occasion in place
 * before a test calls Setup.
 */
#include "game/occasions/DebugOccasion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/OccasionFixture.h"

namespace {

using Gameplay::Occasions::DebugOccasion;

// The occasion fixture with a debug occasion in place of the regular one.
class DebugOccasionFixture : public Testing::OccasionFixture {
  protected:
    // The base fixture owns the object through occasion; debug only points at it and would dangle
    // if occasion were replaced. The cast holds because the line above it creates exactly this
    // type.
    DebugOccasionFixture() {
        occasion = std::make_unique<DebugOccasion>(pool, *happiness);
        debug = static_cast<DebugOccasion*>(occasion.get());
    }

    std::vector<std::string> Serve(int count) {
        std::vector<std::string> served;
        for (int i = 0; i < count; ++i) served.push_back(Next());
        return served;
    }

    DebugOccasion* debug = nullptr;
};

TEST_F(DebugOccasionFixture, TheDebugListIsDrawnInTurnAtSetupAndServedFromTheFirstPosition) {
    for (const char* line : {"C core", "r1 prep", "X prep", "Y core"}) Define(line);
    MakePool({"C", "r1"}, {"X", "Y"});
    occasion->Setup(Data(5, {0}), nullptr, counter.get());

    EXPECT_EQ(debug->DrawnEventAmount(), 5);
    EXPECT_EQ(debug->CurrentEventIndex(), 0);
    EXPECT_EQ(title->text, "Actions 1/5");
    EXPECT_TRUE(debug->IsFirstEvent());
    EXPECT_EQ(debug->GetNextEventTitle(), "X");
    // Two entries fill five places by turns, so X comes a third time; the sixth request finds
    // nothing.
    EXPECT_EQ(Serve(6), (std::vector<std::string>{"X", "Y", "X", "Y", "X", ""}));
    EXPECT_EQ(title->text, "Actions 5/5");
}

// The regular lists run out after two events: the drawn sequence is two long, the tester can step only
// within it, and nothing past it is ever read or served.
TEST_F(DebugOccasionFixture, ASequenceShorterThanTheAmountEndsAtItsLastDrawnEvent) {
    for (const char* line : {"C core", "r1 prep"}) Define(line);
    MakePool({"C", "r1"});
    occasion->Setup(Data(5, {0}), nullptr, counter.get());
    ASSERT_EQ(debug->DrawnEventAmount(), 2);
    EXPECT_FALSE(debug->IsLastEvent());

    debug->Add();
    EXPECT_TRUE(debug->IsLastEvent());
    EXPECT_EQ(debug->GetNextEventTitle(), "r1");
    // The position is already 1, the last of two, so this step changes nothing.
    debug->Add();
    EXPECT_EQ(debug->CurrentEventIndex(), 1);
    debug->Remove();
    debug->Remove();
    EXPECT_TRUE(debug->IsFirstEvent());
    EXPECT_EQ(debug->GetNextEventTitle(), "C");

    EXPECT_EQ(Serve(3), (std::vector<std::string>{"C", "r1", ""}));
    EXPECT_FALSE(debug->HasNextEvent());
    EXPECT_EQ(debug->GetNextEventTitle(), "");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(DebugOccasionFixture, SteppingBackServesAnEventAgain) {
    for (const char* line : {"A core", "B core", "C core"}) Define(line);
    MakePool({"A", "B", "C"});
    occasion->Setup(Data(3, {0, 1, 2}), nullptr, counter.get());
    EXPECT_EQ(Next(), "A");
    // Serving A moved the position to 1; this takes it back to 0.
    debug->Remove();
    EXPECT_EQ(Serve(4), (std::vector<std::string>{"A", "B", "C", ""}));
}

}  // namespace
