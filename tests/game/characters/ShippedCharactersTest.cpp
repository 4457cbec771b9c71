/*
 * Checks the cast of the shipped main scene: which roles it holds, whether each of them can cross
 * the venue and whether a reaction shows on the guests. The fixture looks up the scene's
 * CharacterHolder, and the tests read characters from it or bring them out through an allocator
 * built on it. The lookup can give null, so each test asserts the holder before using it. The log
 * is checked too, because a character can work while its content still reports a problem.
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
    ShippedCharactersTest() { holder = scene->FindObjectOfType<Control::CharacterHolder>(true); }
    Control::CharacterHolder* holder = nullptr;
};

TEST_F(ShippedCharactersTest, TheVenueHoldsEveryRoleAndAPoolOfGuestsAllHiddenAtStartUp) {
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(Engine::NavMesh::HasMesh());
    std::vector<CharacterType> roles;
    // The roles are gathered in the holder's order and compared as a whole list below, so a
    // missing, doubled or moved role fails.
    for (SpecificCharacter* character : holder->SpecificCharacters()) {
        roles.push_back(character->CharacterType());
        EXPECT_FALSE(character->gameObject().ActiveSelf()) << character->gameObject().Name();
        EXPECT_NE(character->Agent(), nullptr);
        EXPECT_NE(character->Visual(), nullptr);
        EXPECT_NE(character->ReactionEffect(), nullptr);
    }
    EXPECT_EQ(roles,
              (std::vector<CharacterType>{
                  CharacterType::Bride, CharacterType::Groom, CharacterType::Photographer,
                  CharacterType::Priest, CharacterType::ExGirlfriend, CharacterType::Security,
                  CharacterType::EntertainmentGuy, CharacterType::Stranger, CharacterType::Stranger2}));
    EXPECT_NE(holder->GetMain<Bride>(), nullptr);
    EXPECT_NE(holder->GetMain<Photographer>(), nullptr);
    EXPECT_NE(holder->GetMain<Priest>(), nullptr);
    EXPECT_NE(holder->GetMain<EntertainmentGuy>(), nullptr);
    EXPECT_NE(dynamic_cast<Stranger*>(holder->GetMain(CharacterType::Stranger)), nullptr);
    // Equal sizes mean that no guest is out of the pool yet.
    EXPECT_EQ(holder->Pool().size(), holder->DummyCharacters().size());
    EXPECT_GE(holder->DummyCharacters().size(), 20u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedCharactersTest, EveryShippedCharacterWalksTheVenueToTheAisleAndBack) {
    ASSERT_NE(holder, nullptr);
    Control::CharacterAllocator allocator(holder);
    std::vector<CharacterBase*> walkers;
    int index = 0;
    for (SpecificCharacter* character : holder->SpecificCharacters()) {
        // Starts run from x = -8 upwards in steps of 2 and targets from x = 8 downwards. With nine
        // characters the first walks from -8 to 8, the last from 8 to -8 and only the fifth keeps
        // x = 0, so the paths cross and the walkers have to get past each other.
        const float x = -8.0f + 2.0f * static_cast<float>(index++);
        allocator.SpawnSpecific(character->CharacterType(), glm::vec3(x, 0.0f, -8.0f));
        // The walker kept is the holder's own object, so the test relies on the allocator bringing
        // out that object and not a copy.
        walkers.push_back(character);
    }
    int arrived = 0;
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        const float x = 8.0f - 2.0f * static_cast<float>(i);
        walkers[i]->MoveToDestination<MovingState>(glm::vec3(x, 0.0f, 3.0f), [&] { ++arrived; });
    }
    // The limit is 1800 frames, which is 30 s at 60 frames a second. The loop ends early once all
    // have arrived, and the count below reports a walker who is stuck.
    for (int frame = 0; frame < 30 * 60 && arrived < static_cast<int>(walkers.size()); ++frame)
        loop->RunFrame();
    EXPECT_EQ(arrived, static_cast<int>(walkers.size()));
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedCharactersTest, AReactionPutsTheEmojiOnEachReactingGuestsOwnMaterial) {
    ASSERT_NE(holder, nullptr);
    Control::CharacterAllocator allocator(holder);
    Control::CharacterControl control(allocator, nullptr);
    allocator.SpawnGuests(3, glm::vec3(0.0f, 0.0f, -6.0f));
    ASSERT_EQ(allocator.GuestAmount(), 3);
    // An argument of 1.0 has to make all three guests react, since the loop below requires exactly
    // one play from each.
    control.TriggerReaction(Reactions::ReactionType::Laughing, 1.0f);
    for (DummyCharacter* guest : allocator.DummyCharacters()) {
        Engine::GameObject* emoji = guest->gameObject().FindChild("Reaction");
        ASSERT_NE(emoji, nullptr);
        EXPECT_EQ(emoji->GetComponent<Engine::ParticleSystem>()->Plays().size(), 1u);
        auto* renderer = emoji->GetComponent<Engine::ParticleSystemRenderer>();
        Engine::Texture* picture = renderer->material()->mainTexture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->file, "Emoji/Laughing.png");
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), picture);  // the slot holds its own copy
    }
    // No level is loaded, so the guests have no roaming point to walk in to; that is all the log says.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line, "There are no roaming points to walk to");
}

}  // namespace
