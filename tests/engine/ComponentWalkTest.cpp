#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

// Counts the frame calls it takes, however its class declares them.
struct Counts {
    int updates = 0;
    int fixedUpdates = 0;
};
struct PublicCalls : Engine::Component {
    Counts counts;
    void Update() override { ++counts.updates; }
    void FixedUpdate() override { ++counts.fixedUpdates; }
};
class PrivateCalls : public Engine::Component {
  public:
    Counts counts;

  private:
    void Update() override { ++counts.updates; }
    void FixedUpdate() override { ++counts.fixedUpdates; }
};
struct InheritedCalls : PublicCalls {};
struct FixedOnly : Engine::Component {
    Counts counts;
    void FixedUpdate() override { ++counts.fixedUpdates; }
};
struct RegisteredCalls : PublicCalls {};

}  // namespace

ENGINE_REGISTER_TYPE(Engine::Component, RegisteredCalls);

namespace {

using ComponentWalk = Testing::EngineTest;

// However a component is made, the scene calls what its class declares.
TEST_F(ComponentWalk, EveryWayOfMakingAComponentKeepsTheCallsItsClassDeclares) {
    auto& object = scene->CreateRoot("Object");
    Counts& byType = object.AddComponent<PublicCalls>().counts;
    Counts& privately = object.AddComponent<PrivateCalls>().counts;
    Counts& inherited = object.AddComponent<InheritedCalls>().counts;
    Counts& fixedOnly = object.AddComponent<FixedOnly>().counts;
    auto handMade = std::make_unique<PrivateCalls>();
    Counts& outsideMake = handMade->counts;
    object.AddComponent(std::move(handMade));
    auto registered = Engine::TypeRegistry<Engine::Component>::Create("RegisteredCalls");
    ASSERT_NE(registered, nullptr);
    Counts& fromContent = static_cast<RegisteredCalls&>(*registered).counts;
    object.AddComponent(std::move(registered));
    scene->Start();
    RunFrames(6);  // 0.1 s: five fixed steps of 0.02 s
    for (const Counts* counts : {&byType, &privately, &inherited, &outsideMake, &fromContent}) {
        EXPECT_EQ(counts->updates, 6);
        EXPECT_EQ(counts->fixedUpdates, 5);
    }
    EXPECT_EQ(fixedOnly.fixedUpdates, 5);
}

// Logs its object's name at each Update, and runs a change once, at its first.
struct Step : Engine::Component {
    std::vector<std::string>* log = nullptr;
    std::function<void()> change;
    void Update() override {
        log->push_back(gameObject().Name());
        if (change) std::exchange(change, nullptr)();
    }
};

// Roots A (with a hidden child A1), B (with children B1 and B2) and C, each with a Step; B1's first
// Update makes the change of the case. A change of the tree mid-walk is followed as a walk of the tree
// would: what it adds later in scene order is reached in the same frame, what it adds to an object
// already passed waits for the next, and the walk keeps its place among the roots and children by index.
struct MidWalkCase {
    const char* name;
    std::function<void(Engine::Scene&, std::vector<std::string>&)> change;
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
};

void PrintTo(const MidWalkCase& c, std::ostream* os) {
    *os << c.name;
}

class ComponentWalkMidWalk : public Testing::EngineTest, public ::testing::WithParamInterface<MidWalkCase> {};

Step& addStep(Engine::GameObject& object, std::vector<std::string>& log) {
    Step& step = object.AddComponent<Step>();
    step.log = &log;
    return step;
}

TEST_P(ComponentWalkMidWalk, FollowsTheLiveTreeFromWhereItStands) {
    std::vector<std::string> steps;
    auto& a = scene->CreateRoot("A");
    addStep(a, steps);
    auto& a1 = a.CreateChild("A1");
    addStep(a1, steps);
    a1.SetActive(false);
    auto& b = scene->CreateRoot("B");
    addStep(b, steps);
    Step& changer = addStep(b.CreateChild("B1"), steps);
    addStep(b.CreateChild("B2"), steps);
    addStep(scene->CreateRoot("C"), steps);
    scene->Start();
    RunFrames(1);  // the walk's list is made before the change
    steps.clear();
    changer.change = [this, &steps] { GetParam().change(*scene, steps); };
    RunFrames(1);
    EXPECT_EQ(steps, GetParam().firstFrame);
    steps.clear();
    RunFrames(1);
    EXPECT_EQ(steps, GetParam().secondFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentWalkMidWalk,
    ::testing::Values(
        MidWalkCase{"NothingChanges",
                    [](Engine::Scene&, std::vector<std::string>&) {},
                    {"A", "B", "B1", "B2", "C"},
                    {"A", "B", "B1", "B2", "C"}},
        MidWalkCase{"AChildOfTheUpdatingObject",
                    [](Engine::Scene& s, std::vector<std::string>& log) {
                        addStep(s.Find("B/B1")->CreateChild("B1a"), log);
                    },
                    {"A", "B", "B1", "B1a", "B2", "C"},
                    {"A", "B", "B1", "B1a", "B2", "C"}},
        MidWalkCase{"ANewRoot",
                    [](Engine::Scene& s, std::vector<std::string>& log) { addStep(s.CreateRoot("D"), log); },
                    {"A", "B", "B1", "B2", "C", "D"},
                    {"A", "B", "B1", "B2", "C", "D"}},
        MidWalkCase{"AComponentOnAPassedObject",
                    [](Engine::Scene& s, std::vector<std::string>& log) { addStep(*s.Find("A"), log); },
                    {"A", "B", "B1", "B2", "C"},
                    {"A", "A", "B", "B1", "B2", "C"}},
        MidWalkCase{"AComponentOnTheUpdatingObject",
                    [](Engine::Scene& s, std::vector<std::string>& log) { addStep(*s.Find("B/B1"), log); },
                    {"A", "B", "B1", "B1", "B2", "C"},
                    {"A", "B", "B1", "B1", "B2", "C"}},
        // A leaves the roots, so the walk's next root index (2) is past the end: C and A wait a frame.
        MidWalkCase{"AnEarlierRootMovedBelowALaterOne",
                    [](Engine::Scene& s, std::vector<std::string>&) { s.Find("A")->SetParent(s.Find("C")); },
                    {"A", "B", "B1", "B2"},
                    {"B", "B1", "B2", "C", "A"}},
        MidWalkCase{"ObjectsSwitchedOnBeforeAndAfterThePlace",
                    [](Engine::Scene& s, std::vector<std::string>&) {
                        s.Find("A/A1")->SetActive(true);
                        s.Find("C")->SetActive(false);
                        s.Find("C")->SetActive(true);
                    },
                    {"A", "B", "B1", "B2", "C"},
                    {"A", "A1", "B", "B1", "B2", "C"}},
        MidWalkCase{"ALaterObjectSwitchedOff",
                    [](Engine::Scene& s, std::vector<std::string>&) { s.Find("B/B2")->SetActive(false); },
                    {"A", "B", "B1", "C"},
                    {"A", "B", "B1", "C"}}),
    Testing::CaseName{});

struct Runner : Engine::Component {};

Engine::Routine stamp(std::vector<double>& stamps, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await Engine::WaitForSeconds{0.1};
        stamps.push_back(Engine::Time::time());
    }
}

// The routine walk's list is made at the first frame; a component starting its first routine later is
// resumed all the same.
TEST_F(ComponentWalk, AComponentStartingItsFirstRoutineAfterTheFirstFrameIsResumed) {
    auto& runner = scene->CreateRoot("Runner").AddComponent<Runner>();
    scene->Start();
    RunFrames(2);
    std::vector<double> stamps;
    runner.StartCoroutine(stamp(stamps, 3));
    RunSeconds(0.5);
    EXPECT_EQ(stamps.size(), 3u);
}

}  // namespace
