/*
 * Runs the navigation system through whole frames on a small floor and checks where agents end up
 * and what the Detour crowd beneath them is told. The fixture only lays out objects; the mesh is
 * built when the scene starts, so tests usually add their agents, call Start and then give
 * destinations. Walks advance through the frame loop, until the agents stop or for a fixed time.
 * Several tests read agent 0 of the crowd directly, which is the first agent the test added.
 */
#include <gtest/gtest.h>

#include <DetourCrowd.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace Engine {
// gtest finds PrintTo through the argument's namespace, so it has to stand in Engine beside the
// enum to give failures a readable name.
void PrintTo(ObstacleAvoidance quality, std::ostream* os) {
    *os << EnumName(quality);
}
}  // namespace Engine

namespace {

// A 40 x 40 floor with a 4 x 4 block in its middle, and agents placed on it by the test.
class NavigationTest : public Testing::EngineTest {
  protected:
    NavigationTest() {
        Engine::GameObject& floor = scene->CreateRoot("Floor");
        // The surface sits on the parent, and the ground and the block below it supply the
        // geometry. They need only a MeshFilter for that, no renderer.
        floor.AddComponent<Engine::NavMeshSurface>();
        Engine::GameObject& ground = floor.CreateChild("Ground");
        // The plane is 10 units wide at scale 1, so a scale of 4 makes the floor reach from -20 to
        // 20 in x and z.
        ground.transform().SetLocalScale(glm::vec3(4.0f, 1.0f, 4.0f));
        ground.AddComponent<Engine::MeshFilter>().SetMesh(
            &Engine::Mesh::Primitive(Engine::PrimitiveType::Plane));
        Engine::GameObject& block = floor.CreateChild("Block");
        // A cube of height 2 centred at y = 1 stands on the floor, from y = 0 to 2, and covers -2
        // to 2 in x and z.
        block.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        block.transform().SetLocalScale(glm::vec3(4.0f, 2.0f, 4.0f));
        block.AddComponent<Engine::MeshFilter>().SetMesh(
            &Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    }

    // The object is placed before the agent is added, so that the agent joins the mesh from this
    // position when the scene starts.
    Engine::NavMeshAgent& AddAgent(const std::string& name, glm::vec3 position) {
        Engine::GameObject& object = scene->CreateRoot(name);
        object.transform().SetPosition(position);
        return object.AddComponent<Engine::NavMeshAgent>();
    }

    // Runs frames until every agent has no path left, or `seconds` have passed.
    void WalkUntilStopped(std::initializer_list<Engine::NavMeshAgent*> agents, double seconds) {
        // Counts 60 frames to the second. Running out of time is not reported, so callers must
        // check the outcome themselves.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            loop->RunFrame();
            bool walking = false;
            // A path still being looked for counts as walking, or the loop could return before the
            // agent has set off.
            for (Engine::NavMeshAgent* agent : agents) walking |= agent->pathPending() || agent->hasPath();
            if (!walking) return;
        }
    }
};

TEST_F(NavigationTest, AnAgentWalksAroundTheBlockToItsDestinationAndStopsDead) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(0.0f, 0.0f, -8.0f));
    scene->Start();
    ASSERT_TRUE(Engine::NavMesh::HasMesh());
    ASSERT_TRUE(agent.isOnNavMesh());

    ASSERT_TRUE(agent.SetDestination(glm::vec3(0.0f, 0.0f, 8.0f)));
    // SetDestination only files the request: the path is found in the next frame, and until then
    // the agent stands still.
    EXPECT_TRUE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), 16.0f, 0.2f);  // the straight distance until the path exists
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

    loop->RunFrame();
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    // The straight line from z = -8 to 8 runs through the block, which fills -2 to 2, so a path
    // round it must exceed 16.
    EXPECT_GT(agent.remainingDistance(), 16.0f);  // the way round the block is longer

    WalkUntilStopped({&agent}, 15.0);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    const glm::vec3 end = agent.transform().Position();
    EXPECT_NEAR(end.x, 0.0f, 0.01f);
    EXPECT_NEAR(end.z, 8.0f, 0.01f);
    // Another second after the arrival shows that the agent does not creep on from its end point.
    RunSeconds(1.0);
    EXPECT_NEAR(glm::distance(agent.transform().Position(), end), 0.0f, 1e-4f);
    EXPECT_TRUE(log.Empty());
}

TEST_F(NavigationTest, AStoppingDistanceEndsTheWalkShortOfTheEnd) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(-8.0f, 0.0f, -8.0f));
    agent.stoppingDistance = 1.5f;
    scene->Start();
    agent.SetDestination(glm::vec3(-8.0f, 0.0f, 2.0f));
    WalkUntilStopped({&agent}, 10.0);
    const float left = glm::distance(agent.transform().Position(), glm::vec3(-8.0f, 0.0f, 2.0f));
    // The upper bound says it came within the stopping distance, with a little slack; the lower
    // one says it did not walk on to the end.
    EXPECT_LE(left, 1.5f + 0.01f);
    EXPECT_GT(left, 1.0f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

// Head-on walkers go round each other at every quality that avoids, and both reach their ends.
class CrossingPathsTest : public NavigationTest,
                          public ::testing::WithParamInterface<Engine::ObstacleAvoidance> {};

TEST_P(CrossingPathsTest, TwoAgentsCrossingPathsBothArrive) {
    Engine::NavMeshAgent& first = AddAgent("First", glm::vec3(-10.0f, 0.0f, -6.0f));
    Engine::NavMeshAgent& second = AddAgent("Second", glm::vec3(10.0f, 0.0f, -6.0f));
    first.obstacleAvoidance = second.obstacleAvoidance = GetParam();
    scene->Start();
    first.SetDestination(glm::vec3(10.0f, 0.0f, -6.0f));
    second.SetDestination(glm::vec3(-10.0f, 0.0f, -6.0f));

    // More than the floor's diagonal of about 57, so the first frame's distance replaces it.
    float closest = 100.0f;
    // Right after SetDestination the paths do not exist yet, so the pending flag is what carries
    // the loop into its first frame.
    for (int frame = 0; frame < 15 * 60 && (first.hasPath() || second.hasPath() || first.pathPending());
         ++frame) {
        loop->RunFrame();
        closest =
            std::min(closest, glm::distance(first.transform().Position(), second.transform().Position()));
    }
    EXPECT_NEAR(glm::distance(first.transform().Position(), glm::vec3(10.0f, 0.0f, -6.0f)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(second.transform().Position(), glm::vec3(-10.0f, 0.0f, -6.0f)), 0.0f, 0.05f);
    EXPECT_GT(closest, 0.7f);  // they went round each other rather than through
}

INSTANTIATE_TEST_SUITE_P(Qualities, CrossingPathsTest,
                         ::testing::Values(Engine::ObstacleAvoidance::Low, Engine::ObstacleAvoidance::Medium,
                                           Engine::ObstacleAvoidance::High),
                         [](const auto& quality) { return Engine::EnumName(quality.param); });

// The crowd hears an agent's quality when it joins and when the quality changes, each with its own
// sampling: finer qualities sample more. (A neighbour walks at it, so that it has something to avoid.)
TEST_F(NavigationTest, EachAvoidanceQualityReachesTheCrowdWithItsOwnSampling) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(-10.0f, 0.0f, -10.0f));
    Engine::NavMeshAgent& neighbour = AddAgent("Neighbour", glm::vec3(-6.0f, 0.0f, -10.0f));
    agent.obstacleAvoidance = Engine::ObstacleAvoidance::None;
    scene->Start();
    neighbour.SetDestination(glm::vec3(-14.0f, 0.0f, -10.0f));
    RunFrames(2);  // the crowd finds the neighbour on its way
    dtCrowd& crowd = *Engine::NavWorld::Instance().Crowd();
    // Returns a copy taken at the moment of the call, so each check has to call it again after the
    // frames have run.
    auto params = [&] { return crowd.getAgent(0)->params; };
    ASSERT_TRUE(crowd.getAgent(0)->active);
    EXPECT_EQ(params().updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE, 0);

    int samples = 0;
    for (auto quality : {Engine::ObstacleAvoidance::Low, Engine::ObstacleAvoidance::Medium,
                         Engine::ObstacleAvoidance::High}) {
        SCOPED_TRACE(Engine::EnumName(quality));
        agent.obstacleAvoidance = quality;
        RunFrames(1);
        EXPECT_NE(params().updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE, 0);
        // The crowd's sampling sets are indexed by the enum's own value. This is an ASSERT because
        // the same number is used as the index just below.
        ASSERT_EQ(params().obstacleAvoidanceType, static_cast<unsigned char>(quality));
        const dtObstacleAvoidanceParams* set =
            crowd.getObstacleAvoidanceParams(params().obstacleAvoidanceType);
        // The product is only a measure for comparing sets. It starts from 0, so Low must have
        // some sampling and each later quality more than the one before.
        const int these = set->adaptiveDivs * set->adaptiveRings * set->adaptiveDepth;
        EXPECT_GT(these, samples);
        samples = these;
    }
}

// An agent samples its way round only while it has something to avoid: a wall within its neighbour
// range, or a neighbour that it would run into on the present ways of both. Alone in the open, or with a
// neighbour walking away, it has nothing to sample for; at quality None it never samples.
TEST_F(NavigationTest, AnAgentSamplesOnlyWhileItHasSomethingToAvoid) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(-10.0f, 0.0f, -10.0f));
    Engine::NavMeshAgent& other = AddAgent("Other", glm::vec3(10.0f, 0.0f, 10.0f));
    scene->Start();
    dtCrowd& crowd = *Engine::NavWorld::Instance().Crowd();
    auto samples = [&] { return (crowd.getAgent(0)->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0; };

    RunFrames(2);
    EXPECT_FALSE(samples()) << "alone in the open";
    // Placed 3 units from the walker and sent to x = -14, the other heads straight through the
    // walker's place at x = -10.
    other.Warp(glm::vec3(-7.0f, 0.0f, -10.0f));
    other.SetDestination(glm::vec3(-14.0f, 0.0f, -10.0f));
    RunFrames(3);
    EXPECT_TRUE(samples()) << "someone walking at it";
    // Now only 2 units away, nearer than before, but walking toward +x. Being close must not be
    // enough to switch the sampling on.
    other.Warp(glm::vec3(-8.0f, 0.0f, -10.0f));
    other.SetDestination(glm::vec3(10.0f, 0.0f, -10.0f));
    RunFrames(3);
    EXPECT_FALSE(samples()) << "someone walking away";
    // The other goes to the far side first, so that only the block can be the reason for sampling.
    other.Warp(glm::vec3(10.0f, 0.0f, 10.0f));
    // The block's corner is at (-2, -2), about 2.1 units from here.
    agent.Warp(glm::vec3(-3.5f, 0.0f, -3.5f));
    RunFrames(2);
    EXPECT_TRUE(samples()) << "by the block";
    // The agent still stands by the block, so only the quality can switch the sampling off.
    agent.obstacleAvoidance = Engine::ObstacleAvoidance::None;
    RunFrames(2);
    EXPECT_FALSE(samples()) << "quality None";
}

// An agent looks for a shortcut past its next corner while the block stands between it and its walk's
// end, not once the end is in sight, and again when a new walk takes it round the block.
TEST_F(NavigationTest, AnAgentLooksForShortcutsUntilTheEndOfItsWalkIsInSight) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(0.0f, 0.0f, -8.0f));
    scene->Start();
    dtCrowd& crowd = *Engine::NavWorld::Instance().Crowd();
    auto looks = [&] { return (crowd.getAgent(0)->params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0; };
    // The end is in sight when the very next corner is the path's last point. The count is checked
    // first, since with no corners the first flag says nothing.
    auto endInSight = [&] {
        const dtCrowdAgent* ag = crowd.getAgent(0);
        return ag->ncorners > 0 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END) != 0;
    };

    agent.SetDestination(glm::vec3(0.0f, 0.0f, 8.0f));
    RunFrames(2);
    EXPECT_TRUE(looks()) << "the block between";
    // The limit of 600 frames keeps a stuck agent from looping forever; the ASSERT below then
    // reports it.
    for (int frame = 0; frame < 600 && !endInSight(); ++frame) RunFrames(1);
    ASSERT_TRUE(endInSight());
    // The corners are worked out during the frame that ended the loop, so the agent gets one more
    // frame to act on them.
    RunFrames(1);
    EXPECT_FALSE(looks()) << "the end in sight";
    agent.SetDestination(glm::vec3(0.0f, 0.0f, -8.0f));
    RunFrames(3);
    EXPECT_TRUE(looks()) << "back round the block";
    WalkUntilStopped({&agent}, 15.0);
    EXPECT_NEAR(glm::distance(agent.transform().Position(), glm::vec3(0.0f, 0.0f, -8.0f)), 0.0f, 0.01f);
}

TEST_F(NavigationTest, EnablingSnapsTheAgentOntoTheMeshAndTurnsItWhereItWalks) {
    // Starts 1.5 above the floor, so that joining the mesh has to move it down.
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(5.0f, 1.5f, -5.0f));
    agent.angularSpeed = 720.0f;
    scene->Start();
    EXPECT_NEAR(agent.transform().Position().y, 0.0f, 0.15f);

    agent.SetDestination(glm::vec3(15.0f, 0.0f, -5.0f));
    RunSeconds(1.0);
    const glm::vec3 forward = agent.transform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.05f);
    // Turned away from code mid-walk, it turns back toward its way at its own angular speed.
    agent.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // At 720 degrees a second one frame turns it by 12 degrees. It was set to face -x, so its
    // forward x is then about -cos 12 = -0.98, still below -0.9.
    RunFrames(1);
    EXPECT_LT(agent.transform().Forward().x, -0.9f);
    // Half a second allows 360 degrees, twice the half turn it needs.
    RunSeconds(0.5);
    EXPECT_NEAR(agent.transform().Forward().x, 1.0f, 0.05f);

    // Off, the agent leaves its object alone and keeps its settings.
    agent.SetEnabled(false);
    agent.avoidancePriority = 99;
    agent.transform().SetPosition(glm::vec3(-5.0f, 0.0f, -12.0f));
    RunSeconds(0.5);
    // Compared exactly, since an agent that is off must not write to the transform at all.
    EXPECT_EQ(agent.transform().Position(), glm::vec3(-5.0f, 0.0f, -12.0f));
    EXPECT_EQ(agent.avoidancePriority, 99);
    EXPECT_FALSE(agent.hasPath());
    // An agent that is off takes no destination and says so through the result.
    EXPECT_FALSE(agent.SetDestination(glm::vec3(0.0f)));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavigationTest, MovingTheObjectFromCodePutsTheAgentThere) {
    Engine::NavMeshAgent& agent = AddAgent("Walker", glm::vec3(-10.0f, 0.0f, -10.0f));
    scene->Start();
    agent.transform().SetPosition(glm::vec3(10.0f, 0.0f, 10.0f));
    // The object was moved through its transform and not by Warp. These 30 frames give the agent
    // time to pull it back if it had missed the move.
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(agent.transform().Position(), glm::vec3(10.0f, 0.0f, 10.0f)), 0.0f, 0.05f);
}

// One query and whether it should find the mesh. A case that hits must lie above or on the mesh,
// because the test expects the found x and z to be close to the point's own.
struct SampleCase {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    int areaMask;
    bool hit;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class SamplePositionTest : public NavigationTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestPointWithinTheDistanceOrGivesThePointBack) {
    scene->Start();
    const SampleCase& c = GetParam();
    Engine::NavMeshHit hit;
    EXPECT_EQ(Engine::NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.hit);
    EXPECT_EQ(hit.hit, c.hit);
    if (c.hit) {
        EXPECT_NEAR(hit.position.x, c.point.x, 0.3f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
        EXPECT_LE(hit.distance, c.maxDistance);
    } else {
        // On a miss the position is the point asked about, so a caller that ignores the result
        // still has a defined position.
        EXPECT_EQ(hit.position, c.point);
    }
}

// The misses each rest on one limit: 5 above the floor with a reach of 3, 60 along x where the
// floor ends at 20, the block's centre 2 from its nearest side with a reach of 1, and a mask of 0,
// which admits no area even on the floor.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePositionTest,
    ::testing::Values(
        SampleCase{"AboveTheFloor", {6.0f, 1.0f, 6.0f}, 3.0f, Engine::NavMesh::AllAreas, true},
        SampleCase{"OnTheFloor", {-12.0f, 0.0f, 3.0f}, 0.5f, Engine::NavMesh::AllAreas, true},
        SampleCase{"TooHighAbove", {6.0f, 5.0f, 6.0f}, 3.0f, Engine::NavMesh::AllAreas, false},
        SampleCase{"FarOffTheFloor", {60.0f, 0.0f, 0.0f}, 3.0f, Engine::NavMesh::AllAreas, false},
        SampleCase{"InsideTheBlockBeyondReach", {0.0f, 0.0f, 0.0f}, 1.0f, Engine::NavMesh::AllAreas, false},
        SampleCase{"NoWalkableAreaInTheMask", {6.0f, 0.0f, 6.0f}, 3.0f, 0, false}),
    Testing::CaseName{});

TEST_F(NavigationTest, WithoutAMeshSamplingMissesAndAgentsWaitSilently) {
    // The mesh is shared state and the scene has not started yet, so this makes sure that none is
    // present for the query.
    Engine::NavMesh::Clear();
    Engine::NavMeshHit hit;
    EXPECT_FALSE(Engine::NavMesh::SamplePosition(glm::vec3(1.0f, 2.0f, 3.0f), hit, 10.0f, -1));
    EXPECT_EQ(hit.position, glm::vec3(1.0f, 2.0f, 3.0f));

    Engine::GameObject& lone = scene->CreateRoot("Lone");
    auto& agent = lone.AddComponent<Engine::NavMeshAgent>();
    // Off while the scene starts, so that the agent joins only when it is switched on below, with
    // the mesh already built.
    agent.SetEnabled(false);
    scene->Start();  // builds the floor's mesh
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(log.Empty());
}

}  // namespace
