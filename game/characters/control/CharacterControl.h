#pragma once

#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/ICharacterControl.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Characters::Reactions {
class CharacterReactionData;
}

namespace Gameplay::Characters::Control {

// The guests' reactions of one level: while subscribed (from the level's load to its reset) it hears
// every outcome's reaction and shows its emoji over that many present guests, drawn at random: a fixed
// number (all of them when there are fewer), or a share of them rounded to the nearest whole guest, a
// half to the even one (2.5 guests make 2, 3.5 make 4). Nobody reacts to a count of 0 or less, so an
// outcome authored without a reaction shows none. Named characters react on their own.
class CharacterControl final : public ICharacterControl {
  public:
    CharacterControl(Control::CharacterAllocator& characterAllocator, Engine::Transform* spawnPoint)
        : _spawnPoint(spawnPoint), _characterAllocator(characterAllocator) {}
    ~CharacterControl() override;

    Control::CharacterAllocator& CharacterAllocator() override { return _characterAllocator; }
    void TriggerReaction(Reactions::ReactionType reactionType, float ratio) override;

    void Subscribe();
    void Unsubscribe();

    // A share of `guests`, rounded half to even.
    static int ShareOf(int guests, float ratio);

  private:
    void OnCharacterReaction(const Reactions::CharacterReactionData& data);
    void TriggerReactionForAmount(Reactions::ReactionType reactionType, int reactionCount);
    void OnGuestAmountChanged(int amount);

    Engine::Transform* _spawnPoint;
    Control::CharacterAllocator& _characterAllocator;
    bool m_subscribed = false;
};

}  // namespace Gameplay::Characters::Control
