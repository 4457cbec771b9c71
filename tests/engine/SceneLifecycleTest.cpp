/*
 * Checks the order in which a scene calls its components, when they are updated, how objects move
 * between parents and how routines wait and stop. A recording component writes its calls to a list
 * owned by the test, and the expected lists fix both content and order. Tests build the object
 * tree first, start the scene, and then toggle activity or advance frames. Since that list is a
 * local, while the scene belongs to the fixture, such tests destroy the scene before they return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

// Entries read like "Root.Awake", so one shared list shows the order across several objects.
// Updates are counted apart, to keep frames from filling that list.
struct Recorder : Engine::Component {
    std::vector<std::string>* calls;
    explicit Recorder(std::vector<std::string>& c) : calls(&c) {}
    void Awake() override { calls->push_back(gameObject().Name() + ".Awake"); }
    void OnEnable() override { calls->push_back(gameObject().Name() + ".OnEnable"); }
    void OnDisable() override { calls->push_back(gameObject().Name() + ".OnDisable"); }
    void OnValidate() override { calls->push_back(gameObject().Name() + ".OnValidate"); }
    void Update() override { ++updates; }
    int updates = 0;
};

using SceneLifecycle = Testing::EngineTest;

TEST_F(SceneLifecycle, StartValidatesEverythingThenWakesAndEnablesWhatIsActive) {
    std::vector<std::string> calls;
    auto& root = scene->CreateRoot("Root");
    root.AddComponent<Recorder>(calls);
    auto& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<Recorder>(calls);
    hidden.SetActive(false);
    // Adding components and changing activity cause no calls before the scene starts.
    EXPECT_TRUE(calls.empty());
    scene->Start();
    // Validation reaches the hidden object as well and finishes for both objects before the first
    // one wakes. Waking and enabling leave the hidden one out.
    EXPECT_EQ(calls, (std::vector<std::string>{"Root.OnValidate", "Hidden.OnValidate", "Root.Awake",
                                               "Root.OnEnable"}));
    calls.clear();
    hidden.SetActive(true);
    // Waking was put off until the object first became active, and still comes before enabling.
    EXPECT_EQ(calls, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
    scene.reset();  // the recorders write to `calls` while the scene stops
}

TEST_F(SceneLifecycle, EnableAndDisableFollowTheEffectiveActivityExactlyOnce) {
    std::vector<std::string> calls;
    auto& parent = scene->CreateRoot("Parent");
    auto& child = parent.CreateChild("Child");
    auto& recorder = child.AddComponent<Recorder>(calls);
    scene->Start();
    calls.clear();
    child.SetActive(false);
    parent.SetActive(false);  // already inactive in the hierarchy: no second disable
    child.SetActive(true);    // the parent still holds it off
    // Three changes, one call: the child was already off when its parent went off, and switching
    // it on has no effect under an inactive parent.
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.OnDisable"}));
    parent.SetActive(true);
    recorder.SetEnabled(false);
    recorder.SetEnabled(false);
    // The parent's return enables the child, whose own flag was set earlier. Disabling the
    // component twice is recorded once.
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.OnDisable", "Child.OnEnable", "Child.OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    scene.reset();
}

TEST_F(SceneLifecycle, UpdateReachesOnlyEnabledComponentsOnActiveObjects) {
    std::vector<std::string> calls;
    auto& a = scene->CreateRoot("A");
    auto& ra = a.AddComponent<Recorder>(calls);
    auto& b = scene->CreateRoot("B");
    auto& rb = b.AddComponent<Recorder>(calls);
    scene->Start();
    b.SetActive(false);
    RunFrames(3);
    EXPECT_EQ(ra.updates, 3);
    EXPECT_EQ(rb.updates, 0);
    scene.reset();
}

// The item starts at world position (11, 0, 0) and is moved under a parent with an offset and an
// uneven scale.
TEST_F(SceneLifecycle, ReparentingKeepsTheWorldPositionAndFindsByPath) {
    auto& a = scene->CreateRoot("A");
    a.transform().SetLocalPosition({10, 0, 0});
    auto& b = scene->CreateRoot("B");
    b.transform().SetLocalPosition({0, 5, 0});
    b.transform().SetLocalScale({0, 2, 1});  // a zero scale must not poison the child
    auto& item = a.CreateChild("Item");
    item.transform().SetLocalPosition({1, 0, 0});
    scene->Start();
    item.SetParent(&b, true);
    EXPECT_EQ(scene->Find("B/Item"), &item);
    EXPECT_EQ(scene->Find("A/Item"), nullptr);
    glm::vec3 p = item.transform().LocalPosition();
    // Working out a local position means dividing by the parent's scale, and a division by the
    // zero in x would give infinity or NaN.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // World height 0 under a parent at 5 with scale 2 needs a local y of -2.5, as 5 + 2 * -2.5 =
    // 0.
    EXPECT_FLOAT_EQ(item.transform().Position().y, 0.0f);  // kept; x collapses on B's zero scale
    EXPECT_FLOAT_EQ(item.transform().Position().x, 0.0f);
    EXPECT_EQ(item.Path(), "B/Item");
}

struct Runner : Engine::Component {};

// The stamp is taken after each wait, so the list holds the game times at which the routine
// resumed.
Engine::Routine countSteps(std::vector<double>& stamps, double wait, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await Engine::WaitForSeconds{wait};
        stamps.push_back(Engine::Time::time());
    }
}

TEST_F(SceneLifecycle, RoutinesWaitInGameTimeAndAZeroWaitDoesNotYield) {
    auto& object = scene->CreateRoot("Runner");
    auto& runner = object.AddComponent<Runner>();
    scene->Start();
    std::vector<double> zero, timed;
    runner.StartCoroutine(countSteps(zero, 0.0, 3));
    // Checked before any frame runs, so the three steps must have finished inside the start call.
    EXPECT_EQ(zero.size(), 3u);  // ran through at once
    runner.StartCoroutine(countSteps(timed, 0.1, 5));
    RunSeconds(1.0);
    ASSERT_EQ(timed.size(), 5u);
    // A wait ends on a frame, so it may be up to one frame of 1/60 s late, with a little room for
    // rounding.
    EXPECT_NEAR(timed[0], 0.1, 1.0 / 60 + 1e-6);
    // The lateness can add up over five waits in a row, hence five frames of tolerance.
    EXPECT_NEAR(timed[4], 0.5, 5.0 / 60 + 1e-6);
}

TEST_F(SceneLifecycle, RoutinesStopWhenTheirComponentIsDisabled) {
    auto& object = scene->CreateRoot("Runner");
    auto& runner = object.AddComponent<Runner>();
    scene->Start();
    std::vector<double> stamps;
    runner.StartCoroutine(countSteps(stamps, 0.1, 10));
    RunSeconds(0.25);
    // Off and on again without a frame in between: the routine must be gone, not merely paused.
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(1.0);
    // With waits of 0.1 s, two stamps fit into the first 0.25 s. The further second would have
    // added more if the routine had lived on.
    EXPECT_EQ(stamps.size(), 2u);
    // Starting an empty routine gives 0 in place of a handle.
    EXPECT_EQ(runner.StartCoroutine(Engine::Routine{}), 0);
}

}  // namespace

namespace {

TEST_F(SceneLifecycle, StoppingDisablesWhatWasEnabledWhileEveryObjectStillExists) {
    std::vector<std::string> calls;
    auto& a = scene->CreateRoot("A");
    a.AddComponent<Recorder>(calls);
    auto& hidden = a.CreateChild("Hidden");
    hidden.AddComponent<Recorder>(calls);
    hidden.SetActive(false);
    scene->Start();
    calls.clear();
    scene.reset();  // the destructor stops the scene first
    // The hidden object was never enabled, so it gets no disable call when the scene stops.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable"}));
}

}  // namespace
