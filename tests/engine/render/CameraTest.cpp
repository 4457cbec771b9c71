/*
 * Checks how the camera maps world points to the screen and back, and which camera counts as the
 * main one. The fixture fixes the screen at 800 x 600 and starts a scene with one camera at (0, 1,
 * -10) looking along +z; the expected numbers in the tests follow from that.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class CameraProjection : public Testing::EngineTest {
  protected:
    CameraProjection() {
        Engine::Screen::Set(800, 600, 96.0f);
        auto& object = scene->CreateRoot("Main Camera");
        object.transform().SetPosition({0, 1, -10});
        camera = &object.AddComponent<Engine::Camera>();
        scene->Start();
    }
    // The screen size is static state that outlives the test, so a fixed size is put back here.
    ~CameraProjection() override { Engine::Screen::Set(720, 1280, 320.0f); }

    Engine::Camera* camera = nullptr;
};

TEST_F(CameraProjection, PointsAheadLandOnTheScreenTheWayTheAxesPoint) {
    struct Case {
        glm::vec3 world;
        glm::vec2 expectedSign;  // relative to the screen centre
    } cases[] = {{{0, 1, 0}, {0, 0}},
                 {{2, 1, 0}, {1, 0}},
                 {{-2, 1, 0}, {-1, 0}},
                 {{0, 3, 0}, {0, 1}},
                 {{0, -1, 0}, {0, -1}}};
    for (const auto& c : cases) {
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
        for (int axis = 0; axis < 2; ++axis) {
            const float offset = screen[axis] - (axis == 0 ? 400.0f : 300.0f);
            if (c.expectedSign[axis] == 0) {
                EXPECT_NEAR(offset, 0.0f, 1e-3f);
            } else {
                EXPECT_GT(offset * c.expectedSign[axis], 1.0f);
            }
        }
    }
    // The field of view is vertical: a point at the edge of a 60 degree cone lands on the top edge.
    const float edge = 10.0f * std::tan(glm::radians(30.0f));
    // At depth 10 the edge is 10 * tan(30 degrees), about 5.77 above the camera's height of 1, and
    // maps to y = 600.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1 + edge, 0}).y, 600.0f, 0.01f);
}

TEST_F(CameraProjection, ScreenRaysPassThroughWhatProjectsThere) {
    camera->transform().SetLocalEulerAngles({20, 30, 0});
    const glm::vec3 target(1.5f, -0.5f, 4.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
    // Projecting onto the ray gives its point nearest the target; this needs the unit length
    // checked just before.
    const float along = glm::dot(target - ray.origin, ray.direction);
    EXPECT_LT(glm::length(ray.GetPoint(along) - target), 1e-3f);

    const Engine::Ray centre = camera->ScreenPointToRay({400, 300});
    EXPECT_LT(glm::length(centre.direction - camera->transform().Forward()), 1e-4f);
}

// The earlier camera wins while it is usable. A disabled component and an inactive object both
// drop out, and with none left the result is null.
TEST_F(CameraProjection, TheMainCameraIsTheFirstThatIsEnabledOnAnActiveObject) {
    auto& second = scene->CreateRoot("Second").AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}

}  // namespace
