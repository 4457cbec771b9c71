#include "game/occasions/DebugEventContainer.h"

#include <gtest/gtest.h>

#include <deque>

#include "game/events/Event.h"

namespace {

using Gameplay::Events::Event;
using Gameplay::Occasions::DebugEventContainer;

// A debug play draws its sequence in advance: as many events as the occasion's amount while the
// selection has them, in the order given, and no more; an index outside the sequence has no event.
TEST(DebugEventContainer, DrawsUpToTheAmountInOrderAndStopsAtTheFirstMiss) {
    Event first, second, third, fourth;
    std::deque<Event*> offered{&first, &second, &third, &fourth};
    DebugEventContainer container([&offered](Event*& next) {
        if (offered.empty()) return false;
        next = offered.front();
        offered.pop_front();
        return true;
    });
    container.Setup(3);
    ASSERT_EQ(container.EventAmount(), 3);
    EXPECT_EQ(container.GetEvent(0), &first);
    EXPECT_EQ(container.GetEvent(2), &third);
    EXPECT_EQ(container.GetEvent(3), nullptr);
    EXPECT_EQ(container.GetEvent(-1), nullptr);

    offered = {&fourth};
    container.Setup(3);
    EXPECT_EQ(container.EventAmount(), 1) << "the selection ran dry after one";
}

}  // namespace
