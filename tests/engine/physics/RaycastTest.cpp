/*
 * Checks the physics ray queries against real colliders placed in a test scene. Each test adds its
 * shapes, starts the scene, then casts rays and compares what comes back with values worked out by
 * hand. Those values rest on the default shapes: a box one unit wide and a sphere of radius 0.5.
 * Later tests bring in rotation, scale, degenerate rays and a camera whose screen points are
 * turned back into rays.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Engine::BoxCollider;
using Engine::Physics;
using Engine::Ray;
using Engine::SphereCollider;

// Shapes along the z axis, looked at by a ray from the origin down +z.
class Raycasts : public Testing::EngineTest {
  protected:
    // Position and layer are in place before the collider is attached. The reference returned is
    // to the component the scene holds, so a test can compare hits with its address and change it
    // later.
    template <class Shape>
    Shape& add(const std::string& name, glm::vec3 position, int layer = 0) {
        auto& object = scene->CreateRoot(name);
        object.transform().SetLocalPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<Shape>();
    }

    const Ray forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
};

TEST_F(Raycasts, TheNearestHitWithinTheDistanceGivesItsPointNormalAndDistance) {
    // The farther box is created first, so a cast that stopped at the first shape in scene order
    // would return the wrong collider.
    auto& far = add<BoxCollider>("Far", {0, 0, 10});
    auto& near = add<SphereCollider>("Near", {0, 0, 5});
    scene->Start();

    const auto hit = Physics::Raycast(forward, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // The sphere's near side lies at 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, glm::vec3(0, 0, 4.5f));
    EXPECT_EQ(hit->normal, glm::vec3(0, 0, -1));

    // A disabled collider lets the ray through to the box, whose front face is at 10 - 0.5 = 9.5.
    near.SetEnabled(false);
    const auto box = Physics::Raycast(forward, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider, &far);
    EXPECT_FLOAT_EQ(box->distance, 9.5f);
    EXPECT_EQ(box->normal, glm::vec3(0, 0, -1));

    // The distance limits the ray: the face at 9.5 is reached by 9.5 and not by 9.4.
    EXPECT_TRUE(Physics::Raycast(forward, 9.5f, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast(forward, 9.4f, Physics::AllLayers));
    // Here the component stays enabled and only its object is inactive, which must hide it just as
    // well.
    far.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward, 100.0f, Physics::AllLayers));
}

TEST_F(Raycasts, OnlyTheMasksLayersAreHitAndDefaultCastsSkipTheIgnoredLayer) {
    // The three shapes stand one behind the other at 2, 4 and 6, so the collider that is hit shows
    // which layers the mask let through.
    add<SphereCollider>("Ignored", {0, 0, 2}, Physics::IgnoreRaycastLayer);
    auto& overlay = add<SphereCollider>("Overlay", {0, 0, 4}, 5);
    auto& ground = add<BoxCollider>("Ground", {0, 0, 6}, 0);
    scene->Start();

    EXPECT_EQ(Physics::Raycast(forward, 100.0f)->collider, &overlay);
    EXPECT_EQ(Physics::Raycast(forward, 100.0f, 1u << 0)->collider, &ground);
    // Clearing bits 5 and 2 takes out both spheres, and the ray reaches the box behind them.
    EXPECT_EQ(Physics::Raycast(forward, 100.0f, Physics::AllLayers & ~(1u << 5) & ~(1u << 2))->collider,
              &ground);
    EXPECT_EQ(Physics::Raycast(forward, 100.0f, Physics::AllLayers)->collider->gameObject().Name(),
              "Ignored");
    EXPECT_FALSE(Physics::Raycast(forward, 100.0f, 1u << 7));
}

TEST_F(Raycasts, RaycastAllGivesEveryHitWithinTheDistanceInSceneOrder) {
    auto& far = add<BoxCollider>("Far", {0, 0, 10});
    auto& near = add<SphereCollider>("Near", {0, 0, 5});
    // The ray passes 3 units from this centre, well outside the radius of 0.5.
    add<SphereCollider>("Aside", {3, 0, 5});
    // Its near side is at 29.5, past the limit of 20 used below.
    add<SphereCollider>("TooFar", {0, 0, 30});
    add<SphereCollider>("Behind", {0, 0, -5});
    scene->Start();

    const auto hits = Physics::RaycastAll(forward, 20.0f);
    ASSERT_EQ(hits.size(), 2u);
    // The box comes first although it is farther away: results follow creation order and are not
    // sorted by distance.
    EXPECT_EQ(hits[0].collider, &far);
    EXPECT_FLOAT_EQ(hits[0].distance, 9.5f);
    EXPECT_EQ(hits[1].collider, &near);
    EXPECT_TRUE(Physics::RaycastAll(forward, 20.0f, 1u << 3).empty());
}

TEST_F(Raycasts, ShapesTurnAndStretchWithTheirTransforms) {
    // A box 1 x 1 x 4 turned a quarter about y lies along x: a ray along x from -10 enters it at -2.
    auto& box = add<BoxCollider>("Turned", {0, 0, 5});
    box.size = {1, 1, 4};
    box.transform().SetLocalEulerAngles({0, 90, 0});
    scene->Start();
    auto hit = Physics::Raycast({{-10, 0, 5}, {1, 0, 0}}, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - glm::vec3(-1, 0, 0)), 0.0f, 1e-4f);

    // A sphere keeps round under an uneven scale, with the largest factor as its radius' scale; its
    // centre moves with the transform.
    box.SetEnabled(false);
    auto& parent = scene->CreateRoot("Parent");
    // The centre's z offset of 4 is doubled to 8, while the radius takes the largest factor: 0.5 *
    // 3 = 1.5. The near side is therefore at 8 - 1.5 = 6.5.
    parent.transform().SetLocalScale({1, 3, 2});
    auto& sphere = parent.CreateChild("Ball").AddComponent<SphereCollider>();
    sphere.center = {0, 0, 4};
    hit = Physics::Raycast(forward, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f - 1.5f, 1e-4f);

    // A box flattened to nothing is never hit.
    sphere.SetEnabled(false);
    box.SetEnabled(true);
    // A zero factor leaves the box without a volume and its transform without an inverse, so the
    // cast has to rule this out.
    box.transform().SetLocalScale({1, 0, 1});
    EXPECT_FALSE(Physics::Raycast({{-10, 0, 5}, {1, 0, 0}}, 100.0f, Physics::AllLayers));
}

TEST_F(Raycasts, RaysFromInsideFromBehindOrWithoutADirectionHitNothing) {
    // The faces are at -2 and 2, so the origin of the forward ray is inside the box.
    add<BoxCollider>("Box", {0, 0, 0}).size = glm::vec3(4.0f);
    // This sphere spans z from 0 to 1, so the same ray starts exactly on its surface, which does
    // not count as a hit either.
    add<SphereCollider>("Ball", {0, 0, 0.5f});
    scene->Start();
    EXPECT_FALSE(Physics::Raycast(forward, 100.0f, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 1}}, 100.0f, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 0}}, 100.0f, Physics::AllLayers));
    // NaN fails every ordered comparison, so a plain check for a small length would let it pass.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, NAN}}, 100.0f, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, 0.0f, Physics::AllLayers));
    // A direction that is not of unit length is made so: distances stay world distances.
    const auto hit = Physics::Raycast({{0, 0, -10}, {0, 0, 5}}, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    // The box face at -2 is 8 units from -10. Without normalising, the direction of length 5 would
    // give 1.6.
    EXPECT_FLOAT_EQ(hit->distance, 8.0f);
}

TEST_F(Raycasts, TheCamerasRayThroughAScreenPointHitsWhatIsDrawnThere) {
    Engine::Screen::Set(800, 600, 160.0f);
    auto& camera = scene->CreateRoot("Camera").AddComponent<Engine::Camera>();
    camera.transform().SetLocalPosition({0, 5, -10});
    camera.transform().SetLocalEulerAngles({20, 10, 0});
    auto& cake = add<BoxCollider>("Cake", {2, 0, 6});
    auto& ball = add<SphereCollider>("Ball", {-2, 1, 4});
    scene->Start();

    for (Engine::Collider* shape :
         {static_cast<Engine::Collider*>(&cake), static_cast<Engine::Collider*>(&ball)}) {
        // The shape's centre is projected to the screen and back into a ray, so the two camera
        // conversions must be inverses of each other for the hit to match.
        const glm::vec3 screen = camera.WorldToScreenPoint(shape->transform().Position());
        const auto hit = Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y}), 100.0f);
        ASSERT_TRUE(hit) << shape->gameObject().Name();
        EXPECT_EQ(hit->collider, shape);
    }
    // A point near a corner of the 800 x 600 screen, where neither shape is seen.
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({5, 595}), 100.0f));
}

}  // namespace
