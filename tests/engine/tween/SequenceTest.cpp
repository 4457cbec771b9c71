/*
 * Plays tween sequences through simulated game time and checks where each child's value stands and
 * when each callback fires. A test chains children onto a sequence, advances the fixture with
 * RunSeconds or RunFrames, then compares the floats that the tweens write through captured
 * references. Callbacks made by mark append to one events list per fixture, so a single vector
 * comparison checks both order and time. A sequence has to be filled before its first frame, since
 * a later append is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// Both lambdas hold a reference to value, so the float must outlive the tween. Linear easing
// replaces the default OutQuad, which lets a test work out the expected value as elapsed time over
// duration.
Tween linear(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

class SequenceTest : public Testing::EngineTest {
  protected:
    // Records what happened at which game time.
    std::function<void()> mark(const std::string& what) {
        // what is copied into the closure because the callback runs long after mark has returned;
        // events is reached through this.
        return [this, what] {
            // std::to_string prints six decimals, and four characters keep two of them while the
            // time is below 10. The rest is cut off, not rounded: 1.416667 becomes 1.41.
            events.push_back(what + "@" + std::to_string(Engine::Time::time()).substr(0, 4));
        };
    }
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutOneTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence s = Tweens::NewSequence();
    // The layout in seconds: a 0 to 0.5, gap to 0.75, callback at 0.75, b 0.75 to 1.25. Join
    // starts c together with b, so c ends at 1.0, while Insert puts d at the absolute time 0.1
    // without moving the others, so d ends at 0.3.
    s.Append(linear(a, 1.0f, 0.5f).OnComplete(mark("a")))
        .AppendInterval(0.25f)
        .AppendCallback(mark("callback"))
        .Append(linear(b, 1.0f, 0.5f))
        .Join(linear(c, 1.0f, 0.25f).OnComplete(mark("c")))
        .Insert(0.1f, linear(d, 1.0f, 0.2f).OnComplete(mark("d")))
        .OnComplete(mark("sequence"));
    RunSeconds(0.2);
    // At 0.2, a has run 0.2 of 0.5 seconds and d 0.1 of its 0.2.
    EXPECT_NEAR(a, 0.4f, 0.02f);
    EXPECT_NEAR(d, 0.5f, 0.1f);
    RunSeconds(0.6);  // 0.8: b and c started at 0.75
    EXPECT_EQ(a, 1.0f);
    // At 0.8 both have run for 0.05 seconds: 0.05 / 0.5 is 0.1 for b, and 0.05 / 0.25 is 0.2 for
    // c.
    EXPECT_NEAR(b, 0.1f, 0.04f);
    EXPECT_NEAR(c, 0.2f, 0.07f);
    EXPECT_TRUE(s.IsActive());
    RunSeconds(0.5);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(s.IsActive());
    // Order follows the timeline and not the chain of calls: d was added last and completes first.
    EXPECT_EQ(events,
              (std::vector<std::string>{"d@0.30", "a@0.50", "callback@0.75", "c@1.00", "sequence@1.25"}));
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenTheTimelineReachesThem) {
    float scale = 1.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(linear(scale, 0.5f, 0.2f))
        .Append(linear(scale, 2.0f, 0.2f))
        .Append(linear(scale, 0.5f, 0.2f).SetRelative());
    RunSeconds(0.3);
    EXPECT_NEAR(scale, 1.25f, 0.05f);  // halfway from 0.5, where the first step ended, to 2
    RunSeconds(0.4);
    // SetRelative makes the last end value an offset from where the second step stopped, 2 + 0.5.
    // Taken as absolute it would end at 0.5.
    EXPECT_EQ(scale, 2.5f);
}

TEST_F(SequenceTest, ItsOwnEaseShapesTheWholeTimelineCallbacksIncluded) {
    float v = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(linear(v, 1.0f, 1.0f)).AppendCallback(mark("half")).AppendInterval(1.0f).SetEase(Ease::InQuad);
    RunSeconds(1.0);  // eased time: 2 * (1/2)^2 = 0.5
    EXPECT_NEAR(v, 0.5f, 0.02f);
    RunSeconds(1.1);
    // (t / 2)^2 = 1/2 at t = 1.414
    EXPECT_EQ(events, std::vector<std::string>{"half@1.41"});
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoPlaysBackwards) {
    float v = 0.0f;
    int completions = 0;
    Sequence restart = Tweens::NewSequence();
    restart.Append(linear(v, 1.0f, 0.5f))
        .Append(linear(v, 2.0f, 0.5f))
        .AppendCallback(mark("end"))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    RunSeconds(1.25);
    // One loop lasts 1 second, so 1.25 is halfway through the first step again. That step replays
    // from its original start of 0.
    EXPECT_NEAR(v, 0.5f, 0.04f);  // back at the first step, not on from 2
    RunSeconds(1.0);
    EXPECT_EQ(v, 2.0f);
    EXPECT_EQ(completions, 1);
    // An appended callback is part of the timeline and fires in both loops, whereas OnComplete
    // fires once, after the last loop.
    EXPECT_EQ(events, (std::vector<std::string>{"end@1.00", "end@2.00"}));

    float w = 0.0f;
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(linear(w, 1.0f, 0.5f)).Append(linear(w, 3.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    RunSeconds(1.25);
    // 1.25 seconds mirrors to 0.75 on the timeline, halfway between 1 and 3. The next check, at
    // 1.75, mirrors to 0.25, halfway through the first step.
    EXPECT_NEAR(w, 2.0f, 0.1f);  // on the way back through the second step
    RunSeconds(0.5);
    EXPECT_NEAR(w, 0.5f, 0.04f);
    RunSeconds(0.5);
    EXPECT_EQ(w, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, EndlessSequenceWithADelayAndAPrependedInterval) {
    float v = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(linear(v, 1.0f, 0.5f)).PrependInterval(0.5f).SetDelay(1.0f).SetLoops(-1);
    RunSeconds(1.4);
    // The delay of 1.0 and the prepended 0.5 add up, so the tween first moves at 1.5.
    EXPECT_EQ(v, 0.0f);
    RunSeconds(0.35);  // 0.25 into the tween of the first loop
    EXPECT_NEAR(v, 0.5f, 0.04f);
    RunSeconds(10.0);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, KillingStopsEveryChildWithoutCallbacks) {
    float a = 0.0f, b = 0.0f;
    Tween child = linear(b, 1.0f, 0.5f).OnComplete(mark("child"));
    Sequence s = Tweens::NewSequence();
    s.Append(linear(a, 1.0f, 0.5f))
        .Append(child)
        .AppendCallback(mark("callback"))
        .OnComplete(mark("sequence"));
    EXPECT_TRUE(child.IsActive());
    RunSeconds(0.25);
    s.Kill();
    // The child was due to start at 0.5 and is still waiting at 0.25, yet the kill reaches it too.
    EXPECT_FALSE(child.IsActive());
    RunSeconds(2.0);
    EXPECT_LT(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, KillByTargetDropsANestedTweenAndTheSequenceGoesOn) {
    int target = 0;
    float mine = 0.0f, other = 0.0f;
    Tween nested = linear(mine, 1.0f, 0.5f).SetTarget(&target);
    Sequence s = Tweens::NewSequence();
    s.Append(linear(other, 1.0f, 0.5f))
        .Join(nested)
        .Append(linear(other, 2.0f, 0.5f))
        .OnComplete(mark("sequence"));
    RunSeconds(0.25);
    Tweens::Kill(&target);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(s.IsActive());
    const float stopped = mine;
    RunSeconds(1.0);
    EXPECT_EQ(mine, stopped);
    // The killed child leaves the timeline's length alone: the second step still starts at 0.5 and
    // the sequence completes at 1.00.
    EXPECT_EQ(other, 2.0f);
    EXPECT_EQ(events, std::vector<std::string>{"sequence@1.00"});

    // A sequence given the target itself goes as a whole.
    float v = 0.0f;
    Sequence targeted = Tweens::NewSequence();
    targeted.Append(linear(v, 1.0f, 1.0f)).SetTarget(&target);
    RunFrames(1);
    Tweens::Kill(&target);
    EXPECT_FALSE(targeted.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequenceOrEverything) {
    float v = 0.0f;
    Sequence self = Tweens::NewSequence();
    // self is captured by reference and killed while its own timeline is being advanced; what
    // comes after that point must not run. The callback at time 0 fires in the first frame, at
    // 0.0167.
    self.AppendCallback(mark("first"))
        .AppendInterval(0.2f)
        .AppendCallback([&] { self.Kill(); })
        .AppendCallback(mark("never"))
        .Append(linear(v, 1.0f, 0.2f))
        .OnComplete(mark("never"));
    RunSeconds(1.0);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"first@0.01"});

    events.clear();
    float after = 0.0f;
    Sequence reset = Tweens::NewSequence();
    reset.AppendInterval(0.2f)
        .AppendCallback([&] {
            // KillAll comes first, so the tween made on the next line survives it.
            Tweens::KillAll();
            linear(after, 1.0f, 0.3f).OnComplete(mark("after"));
        })
        .AppendCallback(mark("never"))
        .OnComplete(mark("never"));
    RunSeconds(1.0);
    EXPECT_EQ(after, 1.0f);
    // Game time carries on from the first half of the test: 1.0 + 0.2 for the interval + 0.3 for
    // the new tween.
    EXPECT_EQ(events, std::vector<std::string>{"after@1.50"});
}

TEST_F(SequenceTest, NestedSequencesPlayAsOneStep) {
    float v = 0.0f;
    Sequence inner = Tweens::NewSequence();
    inner.Append(linear(v, 1.0f, 0.25f)).Append(linear(v, 0.0f, 0.25f)).SetLoops(2);
    Sequence outer = Tweens::NewSequence();
    outer.Append(inner).AppendCallback(mark("inner done")).Append(linear(v, 5.0f, 0.5f));
    RunSeconds(0.75);
    // The inner sequence takes 0.5 seconds per loop, so 0.75 is the peak of its second loop. Both
    // loops count towards the step, which puts the callback at 1.00.
    EXPECT_NEAR(v, 1.0f, 0.07f);
    RunSeconds(0.8);
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(events, std::vector<std::string>{"inner done@1.00"});
}

TEST_F(SequenceTest, MisuseIsLoggedAndIgnored) {
    float v = 0.0f, w = 0.0f;
    Tween endless = linear(v, 1.0f, 0.5f).SetLoops(-1);
    Sequence s = Tweens::NewSequence();
    s.Append(endless).OnComplete(mark("done"));
    EXPECT_EQ(log.Lines().size(), 1u);  // an endless child plays once

    Sequence other = Tweens::NewSequence();
    other.Append(endless);  // already in a sequence
    endless.SetLoops(3);    // its timing is fixed once it joined
    RunFrames(1);
    s.Append(linear(w, 1.0f, 0.1f));  // too late: the sequence has started
    other.Append(other);
    // Lines() accumulates, so this total includes the line logged for the endless child.
    EXPECT_EQ(log.Lines().size(), 4u);
    RunSeconds(1.0);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(w, 1.0f);  // the refused tween still ran on its own
    EXPECT_EQ(events, std::vector<std::string>{"done@0.50"});
}

}  // namespace
