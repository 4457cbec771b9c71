/*
 * Moves characters between the holder and the lists of those present. Spawning takes one from the
 * holder, places, shows and lists it; leaving strikes it from its list and then sends it walking
 * or straight back to the pool. Shuffles reorder the guest list itself, so an index into it is not
 * a lasting handle to a guest.
 */
#include "game/characters/control/CharacterAllocator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "framework/extensions/ListExtension.h"
#include "game/RandomPositionAdjuster.h"
#include "game/characters/CharacterMovementPointProvider.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MoveToWeddingState.h"

namespace Gameplay::Characters::Control {

// Erases the first match only and keeps the order of the rest; false means the item was not
// listed.
template <class L>
bool CharacterAllocator::removeOne(std::vector<L*>& list, L* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The position is set before Show, so the character does not appear at its old place first.
void CharacterAllocator::place(CharacterBase& character, const glm::vec3& point) {
    character.transform().SetPosition(point);
    character.Show();
}

// A null spawn point stands for the world origin.
void CharacterAllocator::SpawnGuests(int amount, const Engine::Transform* spawnPoint) {
    SpawnGuests(amount, spawnPoint ? spawnPoint->Position() : glm::vec3(0.0f));
}

void CharacterAllocator::SpawnGuests(int amount, const glm::vec3& spawnPoint) {
    if (!_characterHolder) return;
    for (int i = 0; i < amount; ++i) {
        const glm::vec3 position = spawnPoint + RandomPositionAdjuster::GenerateRandomOffset(GuestSpread);
        DummyCharacter* guest = nullptr;
        // Guests already spawned by earlier rounds stay when the pool runs dry.
        if (!_characterHolder->TryGetDummy(guest)) return;
        Spawn(guest, position, _dummyCharacters);
        glm::vec3 point(0.0f);
        // With nowhere to walk in to, the guest stands where it appeared.
        if (CharacterMovementPointProvider::TryGetRandomMovementPoint(point))
            guest->MoveToDestination<MoveToWeddingState>(point, nullptr);
        else
            guest->SetState<IdleState>();
    }
}

void CharacterAllocator::RemoveGuests(int amount, const glm::vec3& movingPosition) {
    // After the shuffle, taking guests from the front is a random choice.
    Quillon::Extensions::ListExtension::Shuffle(_dummyCharacters);
    // Worked out in 64 bits: the lowest int has no int opposite.
    const long long count = amount < 0 ? -static_cast<long long>(amount) : amount;
    // Only the size of the amount counts, so 3 and -3 both send three guests away, and with two
    // present both leave. ForceGuestToLeave erases the guest it is given, so front() is another
    // one in each round and the loop can end.
    for (long long i = 0; i < count && !_dummyCharacters.empty(); ++i)
        ForceGuestToLeave(_dummyCharacters.front(), movingPosition);
}

std::vector<DummyCharacter*>& CharacterAllocator::GetShuffledGuests() {
    Quillon::Extensions::ListExtension::Shuffle(_dummyCharacters);
    return _dummyCharacters;
}

SpecificCharacter* CharacterAllocator::FindSpecificCharacter(CharacterType characterType) const {
    for (SpecificCharacter* character : _specificCharacters)
        if (character->CharacterType() == characterType) return character;
    Engine::Log::Error("Chracter of type " + ToString(characterType) + " wasn't found!");
    return nullptr;
}

SpecificCharacter* CharacterAllocator::SpawnSpecific(CharacterType characterType, const glm::vec3& point) {
    SpecificCharacter* character = _characterHolder ? _characterHolder->GetMain(characterType) : nullptr;
    if (character) Spawn(character, point, _specificCharacters);
    return character;
}

// A guest that is not listed is still told to leave.
void CharacterAllocator::ForceGuestToLeave(DummyCharacter* guest, const glm::vec3& movingPosition) {
    if (!guest) return;
    removeOne(_dummyCharacters, guest);
    // Without this, AssignedGuest would go on naming someone who has left.
    if (guest == _assignedGuest) _assignedGuest = nullptr;
    guest->LeaveWedding(movingPosition);
}

void CharacterAllocator::ForceSpecificCharacterToLeave(SpecificCharacter* character,
                                                       const glm::vec3& movingPosition) {
    if (!character) return;
    removeOne(_specificCharacters, character);
    character->LeaveWedding(movingPosition);
}

void CharacterAllocator::ForceSpecificCharacterToLeave(CharacterType characterType,
                                                       const glm::vec3& movingPosition) {
    // When nobody has this role, the search logs it and the null is ignored by the other overload.
    ForceSpecificCharacterToLeave(FindSpecificCharacter(characterType), movingPosition);
}

// Skips the walk out: the character is struck from the list and returned at once.
void CharacterAllocator::DisappearSpecificCharacter(SpecificCharacter* character) {
    if (!character) return;
    removeOne(_specificCharacters, character);
    character->ReturnToPool();
}

DummyCharacter* CharacterAllocator::AssignGuest() {
    if (_dummyCharacters.empty()) {
        Engine::Log::Error("There is no guest at the wedding to assign");
        return nullptr;
    }
    // The upper bound must stay exclusive: with 3 guests the valid indexes are 0 to 2. The guest
    // stays in the list, and a new assignment replaces the previous one.
    _assignedGuest = _dummyCharacters[static_cast<std::size_t>(Engine::Random::Range(0, GuestAmount()))];
    return _assignedGuest;
}

// The lists hold plain pointers, so clearing them destroys no character. It must go with the
// holder's reset, or guests back in the pool would still count as present.
void CharacterAllocator::Reset() {
    _specificCharacters.clear();
    _dummyCharacters.clear();
    _assignedGuest = nullptr;
    if (_characterHolder) _characterHolder->ResetAll();
}

}  // namespace Gameplay::Characters::Control
