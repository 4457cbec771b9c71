/*
 * Checks the billboards computed for a particle system at a given time, first as plain data and
 * then as pixels in an offscreen window. The data tests drive one system through Play, simulated
 * time and Stop, and ask for its billboards at the current time. The window test lets a system
 * start by itself, counts coloured pixels, then stops it and looks again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/window/ParticleBillboards.h"
#include "support/OffscreenWindowTest.h"

namespace {

class ParticleBillboardsTest : public Testing::EngineTest {
  protected:
    // playOnAwake is cleared before the scene starts, so a test can see the system before its
    // first Play. The off-origin position and uneven colour make a lost offset or a swapped
    // channel visible.
    ParticleBillboardsTest() {
        auto& object = scene->CreateRoot("Dust");
        object.transform().SetPosition({1, 2, 3});
        system = &object.AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        system->looping = false;
        system->duration = 0.5f;
        system->startColor = {1, 0.5f, 0.25f, 1};
        scene->Start();
    }
    // Computes from the system and the current time, so two calls without a frame between them
    // must agree.
    std::vector<Engine::Billboard> now() const {
        return Engine::ParticleBillboards(*system, Engine::Time::time());
    }

    Engine::ParticleSystem* system = nullptr;
};

TEST_F(ParticleBillboardsTest, ParticlesLiveOnlyWhileTheSystemPlaysAndFadeWithAge) {
    EXPECT_TRUE(now().empty()) << "nothing before the first play";
    system->Play();
    RunSeconds(0.4);
    const auto alive = now();
    ASSERT_FALSE(alive.empty());
    // Rate times lifetime is the number alive in a steady state; the extra one leaves room for the
    // truncating cast and a particle on the boundary.
    EXPECT_LE(alive.size(), static_cast<std::size_t>(system->rateOverTime * system->startLifetime) + 1);
    for (const auto& b : alive) {
        EXPECT_GE(b.position.y, 2.0f) << "particles rise from the system";
        EXPECT_LT(glm::length(b.position - glm::vec3(1, 2, 3)), 2.0f);
        EXPECT_GE(b.color.a, 0.0f);
        EXPECT_LE(b.color.a, 1.0f);
        // Age fades alpha alone; red, green and blue stay exactly as set.
        EXPECT_EQ(glm::vec3(b.color), glm::vec3(1, 0.5f, 0.25f));
    }
    // The same moment gives the same particles.
    const auto again = now();
    ASSERT_EQ(again.size(), alive.size());
    EXPECT_EQ(again.front().position, alive.front().position);

    system->Stop();
    EXPECT_TRUE(now().empty());
}

TEST_F(ParticleBillboardsTest, AOneOffSystemStopsEmittingAtItsDurationAndALoopingOneGoesOn) {
    system->Play();
    RunSeconds(0.45);
    EXPECT_FALSE(now().empty());
    RunSeconds(0.2);  // past the duration: it no longer plays
    EXPECT_TRUE(now().empty());

    system->looping = true;
    system->Play();
    // Three seconds are six durations of 0.5, so a system that did not loop would be long over.
    RunSeconds(3.0);
    const auto alive = now();
    EXPECT_GE(alive.size(), static_cast<std::size_t>(system->rateOverTime * system->startLifetime) - 1);
}

TEST_F(ParticleBillboardsTest, ASystemCanRiseStraightUpOneParticleAtATime) {
    // One particle every two seconds with a life of 1.5, so after one second just one is alive.
    // Rising at 0.4 a second from y = 2, it is near 2.4 by then, and the zero cone angle keeps x
    // and z at the system's own.
    system->rateOverTime = 0.5f;
    system->startLifetime = 1.5f;
    system->duration = 1.5f;
    system->startSpeed = 0.4f;
    system->startSize = 0.8f;
    system->coneAngle = 0.0f;
    system->Play();
    RunSeconds(1.0);
    const auto alive = now();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_NEAR(alive.front().position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(alive.front().position.z, 3.0f, 1e-4f);
    EXPECT_GT(alive.front().position.y, 2.3f);
    EXPECT_GT(alive.front().size, 0.8f);

    // Changed while playing, without another Play: the next call already sees it.
    system->rateOverTime = 0.0f;  // no emission at all
    EXPECT_TRUE(now().empty());
}

class ParticleRender : public Testing::OffscreenWindowTest {};

TEST_F(ParticleRender, APlayingSystemDrawsTintedBillboardsInFrontOfTheCamera) {
    auto& cameraObject = scene->CreateRoot("Camera");
    cameraObject.transform().SetPosition({0, 0.5f, -3});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    auto& object = scene->CreateRoot("Sparks");
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    // White, so the tint in the picture can come from the material alone.
    system.startColor = {1, 1, 1, 1};
    Engine::Material tint;
    tint.SetId("Sparks");
    tint.shader = Engine::ShaderKind::Unlit;
    tint.SetColor({0, 1, 0, 1});
    object.AddComponent<Engine::ParticleSystemRenderer>().SetSharedMaterial(&tint);
    ASSERT_TRUE(Open(96, 96));

    const auto picture = Testing::Picture::Load(Shoot("sparks.png", 30));
    int green = 0;
    int other = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const auto p = picture.At(x, y);
            if (p[1] > 40) ++green;
            if (p[0] > 10 || p[2] > 10) ++other;
        }
    EXPECT_GT(green, 30) << "the particles show";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
    EXPECT_EQ(other, 0) << "in the material's colour only";

    system.Stop();
    const auto stopped = Testing::Picture::Load(Shoot("stopped.png"));
    EXPECT_EQ(stopped.At(48, 60)[1], 0);
}

}  // namespace
