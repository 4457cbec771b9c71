/*
 * Checks the characters placed in the main scene, without loading a level. The fixture finds the
 * scene's character holder, and the tests that need characters in play build their own allocator
 * over it. The first test looks at the untouched holder, the second walks all named characters
 * over the lawn and back, and the third triggers a reaction and inspects each guest's particle
 * renderer.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Bride.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/EntertainmentGuy.h"
#include "game/characters/Photographer.h"
#include "game/characters/Priest.h"
#include "game/characters/Stranger.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/CharacterControl.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/states/MovingState.h"
#include "support/MainSceneTest.h"

namespace {

using namespace Gameplay::Characters;

class ShippedCharactersTest : public Testing::MainSceneTest {
  protected:
    // A constructor cannot use ASSERT, so each test checks the holder for null before using it.
    ShippedCharactersTest() { holder = scene->FindObjectOfType<Control::CharacterHolder>(true); }
    Control::CharacterHolder* holder = nullptr;
};

TEST_F(ShippedCharactersTest, TheVenueHoldsEveryRoleAndAPoolOfGuestsAllHiddenAtStartUp) {
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(Engine::NavMesh::HasMesh());
    std::vector<CharacterType> roles;
    for (SpecificCharacter* character : holder->SpecificCharacters()) {
        roles.push_back(character->CharacterType());
        EXPECT_FALSE(character->gameObject().ActiveSelf()) << character->gameObject().Name();
        EXPECT_NE(character->Agent(), nullptr);
        EXPECT_NE(character->Visual(), nullptr);
        EXPECT_NE(character->ReactionEffect(), nullptr);
    }
    // Comparing whole vectors makes order and repeats count: a missing, extra or moved role fails,
    // not just an unknown one.
    EXPECT_EQ(roles,
              (std::vector<CharacterType>{
                  CharacterType::Bride, CharacterType::Groom, CharacterType::Photographer,
                  CharacterType::Priest, CharacterType::ExGirlfriend, CharacterType::Security,
                  CharacterType::EntertainmentGuy, CharacterType::Stranger, CharacterType::Stranger2}));
    EXPECT_NE(holder->GetMain<Bride>(), nullptr);
    EXPECT_NE(holder->GetMain<Photographer>(), nullptr);
    EXPECT_NE(holder->GetMain<Priest>(), nullptr);
    EXPECT_NE(holder->GetMain<EntertainmentGuy>(), nullptr);
    // The lookup by type gives a more general pointer, so the cast is what checks the concrete
    // class; the lookups above name their class directly.
    EXPECT_NE(dynamic_cast<Stranger*>(holder->GetMain(CharacterType::Stranger)), nullptr);
    // Before anything is spawned no guest has been taken from the pool, so both counts agree.
    EXPECT_EQ(holder->Pool().size(), holder->DummyCharacters().size());
    EXPECT_GE(holder->DummyCharacters().size(), 20u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// Every named character of the shipped venue walks across the lawn, all at once and the paths crossing,
// then all walk back to where they appeared; after each walk each stands where it was sent, having got
// there rather than given up on the way.
TEST_F(ShippedCharactersTest, EveryShippedCharacterWalksAcrossTheLawnAndBackToWhereItAppeared) {
    ASSERT_NE(holder, nullptr);
    Control::CharacterAllocator allocator(holder);
    std::vector<CharacterBase*> walkers;
    std::vector<glm::vec3> starts, lawn;
    for (SpecificCharacter* character : holder->SpecificCharacters()) {
        // Uses the count before this character is added. The nine starts run from x = -8 to 8
        // while the goals run from 6 down to -6, so the order is mirrored and the paths cross: the
        // third character has offset 4, starts at -4 and goes to 3.
        const float offset = 2.0f * static_cast<float>(walkers.size());
        starts.emplace_back(-8.0f + offset, 0.0f, -8.0f);
        lawn.emplace_back(6.0f - 0.75f * offset, 0.0f, 1.0f);
        allocator.SpawnSpecific(character->CharacterType(), starts.back());
        walkers.push_back(character);
    }
    // Going through pointers lets the address tell which leg this is. The way back begins wherever
    // the first leg left the walkers, so the order of the two matters.
    for (const auto* leg : {&lawn, &starts}) {
        const char* name = leg == &lawn ? "across" : "back";
        // Starts again at 0 for each leg; the callbacks hold a reference to it, and the frame loop
        // below waits until it reaches the number of walkers.
        int arrived = 0;
        for (std::size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->MoveToDestination<MovingState>((*leg)[i], [&] { ++arrived; });
        // All walkers share one limit of 1800 frames per leg.
        for (int frame = 0; frame < 30 * 60 && arrived < static_cast<int>(walkers.size()); ++frame)
            loop->RunFrame();
        EXPECT_EQ(arrived, static_cast<int>(walkers.size())) << name;
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const glm::vec3 at = walkers[i]->transform().Position();
            const glm::vec3 dest = walkers[i]->Agent()->destination();
            EXPECT_LE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(dest.x, dest.z)),
                      walkers[i]->Agent()->stoppingDistance + 0.15f)
                << walkers[i]->gameObject().Name() << " " << name;
            // Much tighter than the arrival check: the agent must have kept the very point it was
            // given, because a point moved elsewhere would let the check above pass at the wrong
            // place.
            EXPECT_LE(glm::distance(glm::vec2(dest.x, dest.z), glm::vec2((*leg)[i].x, (*leg)[i].z)), 0.01f)
                << walkers[i]->gameObject().Name() << " " << name << ": the point is off the lawn";
            EXPECT_FALSE(walkers[i]->Agent()->walkStalled())
                << walkers[i]->gameObject().Name() << " " << name << " ended by making no headway";
        }
    }
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedCharactersTest, AReactionPutsTheEmojiOnEachReactingGuestsOwnMaterial) {
    ASSERT_NE(holder, nullptr);
    Control::CharacterAllocator allocator(holder);
    Control::CharacterControl control(allocator, nullptr);
    // The null passed to the control above stands in the place of a level; the reaction has to
    // work without one.
    allocator.SpawnGuests(3, glm::vec3(0.0f, 0.0f, -6.0f));
    // Fatal, because with no guests the loop below would check nothing and still pass.
    ASSERT_EQ(allocator.GuestAmount(), 3);
    control.TriggerReaction(Reactions::ReactionType::Laughing, 1.0f);
    for (DummyCharacter* guest : allocator.DummyCharacters()) {
        Engine::GameObject* emoji = guest->gameObject().FindChild("Reaction");
        ASSERT_NE(emoji, nullptr);
        // Exactly one play per guest, so a reaction that started the effect twice would show here.
        EXPECT_EQ(emoji->GetComponent<Engine::ParticleSystem>()->Plays().size(), 1u);
        auto* renderer = emoji->GetComponent<Engine::ParticleSystemRenderer>();
        Engine::Texture* picture = renderer->material()->mainTexture();
        ASSERT_NE(picture, nullptr);
        // The file shows that the right picture was chosen; the pointer comparison after it shows
        // that both material accessors lead to that same texture.
        EXPECT_EQ(picture->file, "Emoji/Laughing.png");
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), picture);  // the slot holds its own copy
    }
    // No level is loaded, so the guests have no roaming point to walk in to; that is all the log says.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line, "There are no roaming points to walk to");
}

}  // namespace
