/*
 * Plays a particle effect on simulated game time and checks when it counts as playing and what it
 * records. A call to Play that really starts the effect adds one entry to Plays, so the tests use
 * that list's size to tell a new start from an ignored call. The scene must be started before time
 * is run, and settings that matter at the start, such as playOnAwake, are set before that. The
 * last test needs no scene and only reads authored fields.
 */
#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/FakeFields.h"

namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public Testing::EngineTest {
  protected:
    // Sets up a one-second effect that does not loop or start by itself, so each test decides when
    // it begins. The pointer does not own the component, which belongs to the scene's object.
    ParticleSystemTest() {
        effect = &scene->CreateRoot("Firework").AddComponent<ParticleSystem>();
        effect->playOnAwake = false;
        effect->looping = false;
        effect->duration = 1.0f;
    }
    ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, AOneOffEffectPlaysForItsDurationOfGameTime) {
    scene->Start();
    effect->Play();
    RunSeconds(0.95);
    EXPECT_TRUE(effect->IsPlaying());
    // Brings the total to 0.95 + 0.05 = 1 second, the full duration, at which the effect must have
    // ended.
    RunSeconds(0.05);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();  // a finished effect plays again
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->Plays().size(), 2u);
}

TEST_F(ParticleSystemTest, PlayingARunningEffectNeitherRestartsNorRecordsIt) {
    scene->Start();
    effect->Play();
    RunSeconds(0.5);
    effect->Play();
    // The total is 1 second since the first call. Had the second call restarted the effect, it
    // would run until 1.5 seconds and still be playing here.
    RunSeconds(0.5);
    EXPECT_FALSE(effect->IsPlaying());  // ended at 1 s: the second call did not restart it
    EXPECT_EQ(effect->Plays().size(), 1u);
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStoppedOrSwitchedOff) {
    effect->looping = true;
    scene->Start();
    effect->Play();
    // Ten seconds is ten times the duration, so only looping can explain that it still plays.
    RunSeconds(10);
    EXPECT_TRUE(effect->IsPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    effect->gameObject().SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    effect->gameObject().SetActive(true);
    EXPECT_FALSE(effect->IsPlaying());  // not set to play on awake
}

TEST_F(ParticleSystemTest, EachPlayKeepsTheStartColourItUsed) {
    scene->Start();
    effect->startColor = {1, 0, 0, 1};
    effect->Play();
    // The stop is needed: calling Play on a running effect is ignored, and the second colour would
    // never be recorded.
    effect->Stop();
    effect->startColor = {0, 0, 1, 0.5f};
    effect->Play();
    ASSERT_EQ(effect->Plays().size(), 2u);
    EXPECT_EQ(effect->Plays()[0].startColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(effect->Plays()[1].startColor, glm::vec4(0, 0, 1, 0.5f));
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsItEveryTimeItIsEnabled) {
    effect->playOnAwake = true;
    scene->Start();
    EXPECT_TRUE(effect->IsPlaying());
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    // The first entry comes from starting the scene and the second from enabling the component
    // again.
    EXPECT_EQ(effect->Plays().size(), 2u);
}

TEST(ParticleContent, IsRegisteredAndBindsItsAuthoredFields) {
    // Creates the component by its registered name, as content does, without a game object. The
    // smart pointer keeps ownership, so the cast pointer below is valid only while it lives.
    auto component = Engine::TypeRegistry<Engine::Component>::Create("ParticleSystem");
    auto* effect = dynamic_cast<ParticleSystem*>(component.get());
    ASSERT_NE(effect, nullptr);
    Testing::FakeFields fields;
    // The fake supplies values by field name, so a field bound under another name would not
    // receive its value. The numbers chosen are exact in binary, which allows plain equality
    // below.
    fields.values = {{"duration", 2.5f},
                     {"looping", false},
                     {"playOnAwake", false},
                     {"startColor", glm::vec4(0.5f, 0.25f, 1, 1)}};
    effect->Fields(fields);
    EXPECT_EQ(effect->duration, 2.5f);
    EXPECT_FALSE(effect->looping);
    EXPECT_FALSE(effect->playOnAwake);
    EXPECT_EQ(effect->startColor, glm::vec4(0.5f, 0.25f, 1, 1));
}

}  // namespace
