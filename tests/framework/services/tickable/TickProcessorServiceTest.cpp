#include "framework/services/tickable/TickProcessorService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/services/tickable/ILateUpdateTickable.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

using namespace Quillon::Services::Tickable;

struct UpdateOnly : IUpdateTickable {
    int updates = 0;
    std::function<void()> onUpdate;
    void UpdateTick() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
};

struct FixedOnly : IFixedUpdateTickable {
    int fixedUpdates = 0;
    void FixedUpdateTick() override { ++fixedUpdates; }
};

struct Both : IUpdateTickable, IFixedUpdateTickable, ILateUpdateTickable {
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    void UpdateTick() override { ++updates; }
    void FixedUpdateTick() override { ++fixedUpdates; }
    void LateUpdateTick() override { ++lateUpdates; }
};

struct Neither : ITickable {};

// A scene with the tick processor on one object. Frames are one fixed step long, so each frame runs
// exactly one fixed dispatch, then one per-frame dispatch.
class TickProcessor : public Testing::EngineTest {
  protected:
    TickProcessor() : processor(scene->CreateRoot("Services").AddComponent<TickProcessorService>()) {
        scene->Start();
    }
    void Frame() { loop->RunFrame(Engine::Time::FixedDeltaTime); }

    TickProcessorService& processor;
};

TEST_F(TickProcessor, AddedObjectsAreTickedFromTheNextDispatchOnEveryFrame) {
    UpdateOnly update;
    FixedOnly fixed;
    processor.Add(&update);
    processor.Add(&fixed);
    EXPECT_EQ(update.updates, 0);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(update.updates, 3);
    EXPECT_EQ(fixed.fixedUpdates, 3);
}

TEST_F(TickProcessor, ChangesMadeDuringADispatchTakeEffectAtTheNextOne) {
    UpdateOnly first, second, late;
    processor.Add(&first);
    processor.Add(&second);
    Frame();
    // During the next dispatch, the first member adds a newcomer and removes the second: the second is
    // still called in this dispatch, the newcomer only from the next.
    first.onUpdate = [&] {
        processor.Add(&late);
        processor.Remove(&second);
        first.onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(second.updates, 2);
    EXPECT_EQ(late.updates, 0);
    Frame();
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(second.updates, 2);
    EXPECT_EQ(late.updates, 1);
}

// Queue operations between two dispatches, on an object that is or is not a member before them.
struct QueueCase {
    const char* name;
    bool memberBefore;
    std::string operations;  // 'a' = Add, 'r' = Remove, in call order
    int callsInNextTwoFrames;
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class TickProcessorQueue : public TickProcessor, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(TickProcessorQueue, AdditionsApplyBeforeRemovals) {
    const QueueCase& c = GetParam();
    UpdateOnly object;
    if (c.memberBefore) {
        processor.Add(&object);
        Frame();
        object.updates = 0;
    }
    for (char op : c.operations) op == 'a' ? processor.Add(&object) : processor.Remove(&object);
    Frame();
    Frame();
    EXPECT_EQ(object.updates, c.callsInNextTwoFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickProcessorQueue,
                         ::testing::Values(QueueCase{"AddTwiceIsOneMembership", false, "aa", 2},
                                           QueueCase{"AddThenRemoveLeavesItOut", false, "ar", 0},
                                           QueueCase{"RemoveThenAddLeavesItOut", false, "ra", 0},
                                           QueueCase{"MemberRemovedThenAddedStops", true, "ra", 0},
                                           QueueCase{"MemberAddedAgainStaysOnce", true, "a", 2},
                                           QueueCase{"RemovingAnAbsentObjectIsNoChange", false, "r", 0},
                                           QueueCase{"MemberRemovedTwice", true, "rr", 0}),
                         Testing::CaseName{});

TEST_F(TickProcessor, AnObjectThatLeftIsTickedAgainOnceAddedLater) {
    UpdateOnly object;
    processor.Add(&object);
    Frame();
    processor.Remove(&object);
    processor.Add(&object);
    Frame();
    EXPECT_EQ(object.updates, 1);
    processor.Add(&object);
    Frame();
    EXPECT_EQ(object.updates, 2);
}

TEST_F(TickProcessor, BothKindsFromOneAddAndOneRemoveAndNoLateTick) {
    Both object;
    processor.Add(&object);
    Frame();
    Frame();
    EXPECT_EQ(object.updates, 2);
    EXPECT_EQ(object.fixedUpdates, 2);
    processor.Remove(&object);
    Frame();
    EXPECT_EQ(object.updates, 2);
    EXPECT_EQ(object.fixedUpdates, 2);
    EXPECT_EQ(object.lateUpdates, 0);
}

TEST_F(TickProcessor, EachKindAppliesOnlyItsOwnQueuesAtItsOwnDispatch) {
    Both object;
    processor.Add(&object);
    processor.FixedUpdate();  // the fixed-step set takes the object in; the per-frame queue waits
    processor.Remove(&object);
    processor.Update();  // add and remove are applied together: never a per-frame member
    processor.FixedUpdate();
    EXPECT_EQ(object.fixedUpdates, 1);
    EXPECT_EQ(object.updates, 0);
}

// Neither an object of neither kind nor a null joins a dispatch set: the member beside them is ticked
// once a frame as before, and removing what never joined changes nothing.
TEST_F(TickProcessor, AnObjectOfNeitherKindOrANullJoinsNothing) {
    Neither object;
    Both member;
    processor.Add(&object);
    processor.Add(nullptr);
    processor.Add(&member);
    Frame();
    processor.Remove(&object);
    processor.Remove(nullptr);
    Frame();
    EXPECT_EQ(member.updates, 2);
    EXPECT_EQ(member.fixedUpdates, 2);
    EXPECT_TRUE(log.Empty());
}

Engine::Routine countEvery(double seconds, std::vector<double>& at) {
    for (;;) {
        co_await Engine::WaitForSeconds{seconds};
        at.push_back(Engine::Time::time());
    }
}

TEST_F(TickProcessor, RunsRoutinesOnItsOwnComponentWhichStopThemWhenDisabled) {
    Quillon::Utilities::ICoroutineRunner& runner = processor.CoroutineRunner();
    EXPECT_EQ(&runner, static_cast<Quillon::Utilities::ICoroutineRunner*>(&processor));
    std::vector<double> at;
    EXPECT_NE(runner.StartCoroutine(countEvery(0.1, at)), 0);
    RunSeconds(0.35);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.1, 1.0 / 60 + 1e-6);
    processor.SetEnabled(false);
    RunSeconds(0.5);
    EXPECT_EQ(at.size(), 3u);
}

}  // namespace
