/*
 * Runs the tween shortcuts for transforms on real scene objects and checks the resulting
 * positions, scales and rotations. The tests start several tweens at once, on one transform or on
 * a parent's children, and advance past the end of their durations before comparing. The shortcuts
 * for one transform share that transform as their kill target, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Tween;
namespace Tweens = Engine::Tweens;

// The tolerance applies to the distance between the two points, not to each component. The actual
// vector is streamed because a failed length comparison alone would not show it.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(actual - expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

using TransformTweensTest = Testing::EngineTest;

TEST_F(TransformTweensTest, MovesScalesAndRotationsReachTheirTargets) {
    auto& parent = scene->CreateRoot("Parent");
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    auto& world = parent.CreateChild("World").transform();
    auto& local = parent.CreateChild("Local").transform();
    // The target is in world space. Under a parent at x = 10 with scale 2, the local position has
    // to end at (-5, 2, 0).
    Tweens::Move(world, {0.0f, 4.0f, 0.0f}, 0.5f);
    Tweens::LocalMove(local, {1.0f, 1.0f, 1.0f}, 0.5f);
    Tweens::Scale(local, 0.8f, 0.5f);
    // Only y changes: x and z keep their scale of 1.
    Tweens::ScaleY(world, 3.0f, 0.5f);
    Tweens::LocalRotate(local, {0.0f, 90.0f, 0.0f}, 0.5f);
    RunSeconds(0.6);
    expectNear(world.Position(), {0.0f, 4.0f, 0.0f});
    expectNear(world.LocalScale(), {1.0f, 3.0f, 1.0f});
    expectNear(local.LocalPosition(), {1.0f, 1.0f, 1.0f});
    expectNear(local.LocalScale(), glm::vec3(0.8f));
    const glm::quat quarterTurn = glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f)));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(local.LocalRotation(), quarterTurn)), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, RotationTakesTheShortestArcInWorldSpace) {
    auto& parent = scene->CreateRoot("Parent");
    parent.transform().SetLocalEulerAngles({0.0f, 300.0f, 0.0f});
    auto& body = parent.CreateChild("Body").transform();
    body.SetLocalEulerAngles({0.0f, 50.0f, 0.0f});  // world yaw 350
    Tweens::Rotate(body, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Engine::Ease::Linear);
    RunSeconds(0.5);
    // Halfway along 20 degrees through 0, not 340 degrees the long way round.
    const glm::vec3 forward = body.Forward();
    // At yaw 0 forward is +Z. The long way round would pass yaw 180 here, with z at -1.
    EXPECT_NEAR(forward.x, 0.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
    RunSeconds(0.6);
    const glm::quat expected = glm::quat(glm::radians(glm::vec3(0.0f, 10.0f, 0.0f)));
    EXPECT_NEAR(std::abs(glm::dot(body.Rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, PunchesAndShakesReturnToTheirStart) {
    auto& t = scene->CreateRoot("Visual").transform();
    t.SetLocalPosition({0.0f, 1.0f, 0.0f});
    t.SetLocalScale({1.0f, 2.0f, 1.0f});
    Tweens::PunchScale(t, glm::vec3(0.2f), 1.0f, 5, 1.0f);
    Tweens::PunchPosition(t, glm::vec3(0.0f, 0.4f, 0.0f), 0.5f, 2, 1.0f);
    RunSeconds(0.25);
    EXPECT_NE(t.LocalScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    RunSeconds(0.8);
    // Compared exactly: once its duration is over, a punch must put back the very start value,
    // with no residue from the oscillation.
    EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));

    Tweens::ShakePosition(t, 0.25f, {0.05f, 0.025f, 0.05f}, 3, 30.0f, true);
    RunSeconds(0.1);
    EXPECT_NE(t.LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    RunSeconds(0.2);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(TransformTweensTest, KillingTheTransformsTweensStopsEveryShortcutAndNothingElse) {
    auto& a = scene->CreateRoot("A").transform();
    auto& b = scene->CreateRoot("B").transform();
    int completed = 0;
    Tween move = Tweens::LocalMove(a, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
    // Endless loops mean that a shake or punch missed by the kill would still be moving the
    // transform a second later.
    Tween shake = Tweens::ShakePosition(a, 1.0f, glm::vec3(1.0f), 4, 35.0f, true).SetLoops(-1);
    Tween punch = Tweens::PunchScale(a, glm::vec3(0.1f), 0.5f, 1, 1.0f).SetLoops(-1);
    Tweens::LocalMove(b, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completed; });
    RunSeconds(0.3);
    // The transform's address is the target. None of the three tweens on it was given one
    // explicitly.
    Tweens::Kill(&a);
    EXPECT_FALSE(move.IsActive() || shake.IsActive() || punch.IsActive());
    const glm::vec3 stoppedAt = a.LocalPosition();
    RunSeconds(1.0);
    EXPECT_EQ(a.LocalPosition(), stoppedAt);
    expectNear(b.LocalPosition(), {5.0f, 0.0f, 0.0f});
    // Only the move of b counts; the killed move never completes.
    EXPECT_EQ(completed, 1);
}

}  // namespace
