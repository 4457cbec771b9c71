/*
 * Plays a pooled effect holder and checks when it goes back to its pool and which particle systems
 * it starts. The fixture loads a scene from test content, takes one holder out of the pool and
 * counts its OnTakenBack calls. The tests play, hide or replay that holder and step time, so the
 * count tells whether it was handed back once, twice or not at all.
 */
#include "game/effects/EffectHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/effects/EffectPool.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::Effects::EffectEntity;
using Gameplay::Effects::EffectHolder;
using Gameplay::Effects::EffectPool;
using Type = EffectEntity::EntityType;

// The fixture scene of an effect pool, whose template holder carries one "Spawning" effect of two particle
// systems (the main one and its sparks).
class EffectHolderTest : public Testing::EngineTest {
  protected:
    EffectHolderTest() {
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/pools");
        // EXPECT is used here because the ASSERT macros contain a return that a constructor does
        // not accept.
        EXPECT_TRUE(Engine::SceneLoader::Load(
            *scene, std::string(WEDDING_TEST_FIXTURES) + "/pools/Scenes/Effects.json"));
        scene->Start();
        pool = scene->Find("Pools/EffectPool")->GetComponent<EffectPool>();
        holder = pool->GetPoolable();
        EXPECT_NE(holder, nullptr);
        holder->OnTakenBack.Add([this](Quillon::Services::Pools::PoolEntity&) { ++returns; });
        effect = &holder->gameObject().Child(0);
    }
    ~EffectHolderTest() override {
        // The scene stops while its content is still loaded; clearing afterwards keeps these
        // assets out of the next test, as Resources is global.
        scene->Stop();
        Engine::Resources::Clear();
    }

    Engine::ParticleSystem& Main() const { return *effect->GetComponent<Engine::ParticleSystem>(); }
    Engine::ParticleSystem& Sparks() const {
        return *effect->FindChild("Sparks")->GetComponent<Engine::ParticleSystem>();
    }

    EffectPool* pool = nullptr;
    EffectHolder* holder = nullptr;
    Engine::GameObject* effect = nullptr;
    int returns = 0;
};

TEST_F(EffectHolderTest, APlayedHolderIsBackInItsPoolFourRealSecondsLater) {
    holder->Play(Type::Spawning);
    EXPECT_TRUE(holder->gameObject().ActiveSelf());
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(holder->CurrentVFX(), effect->GetComponent<EffectEntity>());

    RunSeconds(3.9);
    EXPECT_TRUE(holder->gameObject().ActiveSelf());
    RunSeconds(0.2);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(holder->gameObject().ActiveSelf());
    EXPECT_FALSE(effect->ActiveSelf()) << "its effect goes off with it";
    EXPECT_EQ(holder->CurrentVFX(), nullptr);
    // Getting the same holder again proves that it was put back and not merely switched off.
    EXPECT_EQ(pool->GetPoolable(), holder);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(EffectHolderTest, PlayingWithAColourTintsEveryParticleSystemButStartsOnlyTheFirst) {
    const glm::vec4 pink{1.0f, 0.4f, 0.7f, 1.0f};
    holder->Play(pink, Type::Spawning);
    EXPECT_EQ(Main().startColor, pink);
    EXPECT_EQ(Sparks().startColor, pink);
    ASSERT_EQ(Main().Plays().size(), 1u);
    // The recorded play already carries the colour, so the tint has to be set before the system
    // starts.
    EXPECT_EQ(Main().Plays()[0].startColor, pink);
    EXPECT_TRUE(Sparks().Plays().empty());
}

TEST_F(EffectHolderTest, HiddenEarlyTheHolderIsNotReturnedASecondTime) {
    holder->Play(Type::Spawning);
    RunSeconds(1.0);
    holder->Hide();
    EXPECT_EQ(returns, 1);
    // This runs to 6 s, past the 4 s deadline, so a timer that outlived the early hide would raise
    // the count to 2.
    RunSeconds(5.0);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(holder->gameObject().ActiveSelf());
}

TEST_F(EffectHolderTest, PlayingAgainWhileOutKeepsTheFirstDeadline) {
    holder->Play(Type::Spawning);
    RunSeconds(3.0);
    holder->Play(Type::Spawning);
    // The total is 4.1 s: past the first play's deadline, but well before the 7 s that a restarted
    // timer would give.
    RunSeconds(1.1);
    EXPECT_EQ(returns, 1);
}

TEST_F(EffectHolderTest, ATypeTheHolderLacksIsLoggedAndTheUnplayedHolderGoesBack) {
    holder->Play(static_cast<Type>(3));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"There isn't any vfx with type 3!"});
    EXPECT_FALSE(holder->gameObject().ActiveSelf());
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool->GetPoolable(), holder) << "not lost to the pool";
}

}  // namespace
