/*
 * Checks the life of single tweens and delayed calls: start, easing, delay, loops, completion and
 * the ways to kill them. Most tests let a Value be written by a tween, advance time through the
 * fixture, and read the value, the write count and a completion counter. The engine is one shared
 * instance, so KillAll and ActiveCount see every tween alive at that moment. Callbacks may kill or
 * create tweens while the engine is advancing, and several tests pin down what happens then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// A float that tweens read and write, with a count of writes.
struct Value {
    float value = 0.0f;
    // Tells a tween that wrote nothing from one that wrote the value already there.
    int writes = 0;
    // The lambdas capture this, so a Value must neither move nor die while its tween is alive.
    Tween To(float end, float duration) {
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, duration);
    }
};

using TweenTest = Testing::EngineTest;

TEST_F(TweenTest, ReachesExactlyTheEndValueAndCompletesOnceAfterTheFinalWrite) {
    Value v;
    std::vector<float> seenByCallback;
    Tween t = v.To(3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { seenByCallback.push_back(v.value); });
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(v.writes, 0);  // nothing is written before the engine's phase of the frame

    RunSeconds(0.25);
    EXPECT_NEAR(v.value, 1.5f, 1e-3f);
    EXPECT_TRUE(seenByCallback.empty());

    RunSeconds(0.25);
    // Exact equality holds because the last write must give the end value itself, not an
    // interpolation close to it. The callback then reads 3.0, which shows that it runs after that
    // write.
    EXPECT_EQ(v.value, 3.0f);
    EXPECT_EQ(seenByCallback, std::vector<float>{3.0f});
    EXPECT_FALSE(t.IsActive());

    const int writes = v.writes;
    RunSeconds(1.0);
    EXPECT_EQ(seenByCallback.size(), 1u);
    EXPECT_EQ(v.writes, writes);
}

TEST_F(TweenTest, WithoutANamedEaseTheDefaultEaseShapesTheTween) {
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
    Value v;
    v.To(1.0f, 1.0f);
    RunSeconds(0.5);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75; a linear tween would stand at 0.5.
    EXPECT_NEAR(v.value, 0.75f, 0.02f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextAdvance) {
    Value v{5.0f};
    int completed = 0;
    v.To(9.0f, 0.0f).OnComplete([&] { ++completed; });
    // Even with no duration, creating the tween writes nothing; the value jumps in the next frame.
    EXPECT_EQ(v.value, 5.0f);
    RunFrames(1);
    EXPECT_EQ(v.value, 9.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
    Value v{0.0f};
    int completed = 0;
    v.To(10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    RunSeconds(0.3);
    EXPECT_EQ(v.writes, 0);
    v.value = 4.0f;  // moved by someone else while the tween waits
    RunSeconds(0.2 + 0.25);
    // At 0.75 the delay has been over for 0.25 of the 0.5 seconds: 4 + (10 - 4) / 2 = 7. A start
    // value read at creation would give 5.
    EXPECT_NEAR(v.value, 7.0f, 0.2f);  // halfway from 4, not from 0
    RunSeconds(0.25);
    EXPECT_EQ(v.value, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RelativeTweenMovesByTheEndValue) {
    Value v{2.0f};
    v.To(3.0f, 0.2f).SetRelative();
    RunSeconds(0.5);
    EXPECT_EQ(v.value, 5.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        double runFor;
        float expected;
        bool active;
        int completions;
    };
    // A loop lasts 0.5 seconds. Yoyo ends where its last pass leads, so two loops finish at 0 and
    // three at 1. The endless case has done 20 whole loops by 10.25 and is halfway through the
    // next, still without a completion.
    const Case cases[] = {
        {2, LoopType::Restart, 0.75, 0.5f, true, 0},  // in the middle of the second loop
        {2, LoopType::Restart, 1.05, 1.0f, false, 1},
        {2, LoopType::Yoyo, 0.75, 0.5f, true, 0},  // on the way back
        {2, LoopType::Yoyo, 1.05, 0.0f, false, 1},
        {3, LoopType::Yoyo, 1.55, 1.0f, false, 1},
        {-1, LoopType::Restart, 10.25, 0.5f, true, 0},
    };
    for (const Case& c : cases) {
        // A case may end with its tween still active, and that tween's callbacks refer to the v
        // and completions of the finished pass. They have to go before the next case advances
        // time.
        Engine::TweenEngine::Instance().KillAll();
        Value v;
        int completions = 0;
        Tween t = v.To(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        RunSeconds(c.runFor);
        // Names the case in any failure below, since all cases share the same lines.
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo));
        EXPECT_NEAR(v.value, c.expected, 0.04f);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, TweensOfEveryValueType) {
    glm::vec2 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};
    Tweens::To<glm::vec2>([&] { return a; }, [&](glm::vec2 v) { a = v; }, glm::vec2(2.0f, -2.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<glm::vec3>([&] { return b; }, [&](glm::vec3 v) { b = v; }, glm::vec3(1.0f, 2.0f, 3.0f), 1.0f)
        .SetEase(Ease::Linear);
    // A colour that only a callback can write.
    Tweens::FromTo<glm::vec4>([&](glm::vec4 c) { colour = c; }, glm::vec4(0.0f),
                              glm::vec4(1.0f, 0.5f, 0.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(a.x, 1.0f, 0.02f);
    EXPECT_NEAR(a.y, -1.0f, 0.02f);
    EXPECT_NEAR(b.z, 1.5f, 0.03f);
    // The start is the given vec4(0), so green is halfway from 0 to 0.5. Starting from the
    // variable's own green of 1 it would be 0.75.
    EXPECT_NEAR(colour.g, 0.25f, 0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(a, glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(b, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(colour, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndHandlesStaySafe) {
    Value v;
    int completed = 0;
    Tween t = v.To(1.0f, 1.0f).OnComplete([&] { ++completed; });
    RunSeconds(0.5);
    const float stoppedAt = v.value;
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    RunSeconds(1.0);
    EXPECT_EQ(v.value, stoppedAt);
    EXPECT_EQ(completed, 0);

    // A stale handle never reaches a newer tween, whatever it is asked.
    Value other;
    Tween fresh = other.To(1.0f, 0.5f);
    t.Kill();
    // Each setter would leave a trace on fresh if it got through: endless loops would keep it from
    // resting at 1, and the callback would raise completed.
    t.SetEase(Ease::InBack).SetLoops(-1).OnComplete([&] { ++completed; });
    EXPECT_NE(t, fresh);
    EXPECT_TRUE(fresh.IsActive());
    // A default-constructed handle refers to no tween, so Kill does nothing and IsActive is false.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
    RunSeconds(0.6);
    EXPECT_EQ(other.value, 1.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletes) {
    Value finite;
    Value endless;
    int completed = 0;
    Tween a = finite.To(4.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween b = endless.To(2.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completed; });
    RunSeconds(0.25);
    // The final write and the completion happen inside Kill(true); the checks follow without
    // another frame.
    a.Kill(true);
    b.Kill(true);
    EXPECT_EQ(finite.value, 4.0f);
    EXPECT_EQ(endless.value, 2.0f);  // the end of the loop in progress
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, KillByTargetSparesOtherTargets) {
    // Only the addresses of these two ints serve as targets; their values play no part.
    int targetA = 0;
    int targetB = 0;
    Value a1, a2, b1, untargeted;
    int completed = 0;
    a1.To(1.0f, 0.5f).SetTarget(&targetA).OnComplete([&] { ++completed; });
    a2.To(1.0f, 0.5f).SetTarget(&targetA).OnComplete([&] { ++completed; });
    b1.To(1.0f, 0.5f).SetTarget(&targetB).OnComplete([&] { ++completed; });
    untargeted.To(1.0f, 0.5f).OnComplete([&] { ++completed; });
    Tween delayed = Tweens::DelayedCall(0.5f, [&] { ++completed; });
    // One frame lets the tweens start, so the kill meets running ones whose values are still far
    // below 0.5.
    RunFrames(1);
    Tweens::Kill(&targetA);
    Tweens::Kill(nullptr);  // kills nothing, not the untargeted ones
    RunSeconds(1.0);
    EXPECT_LT(a1.value, 0.5f);
    EXPECT_LT(a2.value, 0.5f);
    EXPECT_EQ(b1.value, 1.0f);
    EXPECT_EQ(untargeted.value, 1.0f);
    // The three are b1, the untargeted tween and the delayed call.
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(delayed.IsActive());
}

// The curtain: a fade in whose completion resets everything (KillAll) and then fades out again.
TEST_F(TweenTest, KillAllInsideACompletionSparesTheTweensCreatedAfterIt) {
    Value alpha;
    Value unrelated;
    Value second;
    bool active = true;
    int fadedOut = 0;
    int secondDone = 0;
    int unrelatedDone = 0;
    unrelated.To(1.0f, 2.0f).OnComplete([&] { ++unrelatedDone; });
    Tween pendingCall = Tweens::DelayedCall(1.0f, [&] { ++unrelatedDone; });
    alpha.To(1.0f, 0.35f).OnComplete([&] {
        // KillAll has to run before the new tweens are made: it clears what exists at that moment,
        // and in the opposite order it would take the fade out with it.
        Tweens::KillAll();
        alpha.To(0.0f, 0.35f).OnComplete([&] {
            active = false;
            ++fadedOut;
        });
        second.To(5.0f, 0.5f).OnComplete([&] { ++secondDone; });
    });
    RunSeconds(0.35);
    EXPECT_EQ(alpha.value, 1.0f);
    EXPECT_FALSE(pendingCall.IsActive());
    // The two left are the fade out and second. Neither has moved yet, which is why alpha still
    // reads exactly 1 above.
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 2u);
    RunSeconds(1.0);
    EXPECT_EQ(alpha.value, 0.0f);  // the screen does not stay black
    EXPECT_FALSE(active);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(second.value, 5.0f);
    EXPECT_EQ(secondDone, 1);
    // The pending call was due at 1.0, within the 1.35 seconds run so far, so it would have
    // counted had it survived.
    EXPECT_EQ(unrelatedDone, 0);
    EXPECT_LT(unrelated.value, 1.0f);
}

TEST_F(TweenTest, CallbacksMayKillTweensThatWouldCompleteInTheSameFrame) {
    Value first, second;
    int secondDone = 0;
    // Declared before the callback that uses it and assigned afterwards. The callback captures it
    // by reference; a copy would hold the empty handle.
    Tween later;
    Tween self = first.To(1.0f, 0.2f);
    self.OnComplete([&] {
        self.Kill();  // already over: nothing happens
        later.Kill();
    });
    later = second.To(1.0f, 0.2f).OnComplete([&] { ++secondDone; });
    RunSeconds(0.5);
    EXPECT_EQ(first.value, 1.0f);
    // Both tweens are due in the same frame. The first one's callback kills the second before its
    // completion is handled.
    EXPECT_EQ(secondDone, 0);
    EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenTest, ATweenMadeInACallbackFirstMovesInTheNextFrame) {
    Value trigger, made;
    // Both durations are zero, so a new tween that joined the frame in progress would complete at
    // once and show up in made.writes.
    trigger.To(1.0f, 0.0f).OnComplete([&] { made.To(1.0f, 0.0f); });
    RunFrames(1);
    EXPECT_EQ(trigger.value, 1.0f);
    EXPECT_EQ(made.writes, 0);
    RunFrames(1);
    EXPECT_EQ(made.value, 1.0f);
}

TEST_F(TweenTest, DelayedCallsCountUnscaledTimeAndTweensGameTime) {
    auto& engine = Engine::TweenEngine::Instance();
    Value v;
    int called = 0;
    v.To(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween call = Tweens::DelayedCall(1.0f, [&] { ++called; });
    // Calling Advance directly feeds the two clocks apart, game time first and unscaled time
    // second. Thirty steps give half a second.
    for (int i = 0; i < 30; ++i) engine.Advance(0.0f, 1.0f / 60.0f);  // real time passes, game time stands
    EXPECT_EQ(v.value, 0.0f);
    EXPECT_EQ(called, 0);
    for (int i = 0; i < 30; ++i) engine.Advance(1.0f / 60.0f, 0.0f);  // game time only
    EXPECT_NEAR(v.value, 0.5f, 1e-3f);
    EXPECT_EQ(called, 0);
    for (int i = 0; i < 30; ++i) engine.Advance(0.0f, 1.0f / 60.0f);
    // The two half seconds of unscaled time add up to the full delay, though game time ran between
    // them.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTimeAndCanBeKilled) {
    std::vector<double> calledAt;
    Tweens::DelayedCall(3.0f, [&] { calledAt.push_back(Engine::Time::unscaledTime()); });
    Tweens::DelayedCall(0.0f, [&] { calledAt.push_back(Engine::Time::unscaledTime()); });
    // Pushes -1 so that a call that ran despite the kill would stand out from real times.
    Tween killed = Tweens::DelayedCall(1.0f, [&] { calledAt.push_back(-1.0); });
    RunFrames(1);
    killed.Kill();
    RunSeconds(5.0);
    ASSERT_EQ(calledAt.size(), 2u);
    // Entries are in firing order: the zero delay comes first although it was requested second,
    // and it waits for the first frame.
    EXPECT_NEAR(calledAt[0], 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(calledAt[1], 3.0, 1.0 / 60.0);
}

}  // namespace
