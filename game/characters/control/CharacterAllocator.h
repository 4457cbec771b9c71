#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/characters/CharacterType.h"
#include "game/characters/control/ICharacterHolder.h"

namespace Engine {
class Transform;
}
namespace Gameplay::Characters {
class CharacterBase;
class DummyCharacter;
class SpecificCharacter;
}  // namespace Gameplay::Characters

namespace Gameplay::Characters::Control {

// The characters present at one level's occasion, taken from the scene's holder and given back when the
// level resets. Spawning places a character, shows it and lists it (appending, so a character spawned
// twice is listed twice; each leave or disappearance removes one listing); it enters no state, the caller
// does. Guests spawn within 4 units of their point and walk in to a roaming point; when the pool runs dry
// the rest of a spawn is silently dropped. A holder miss is logged by the holder, a named character that
// is not present by the allocator ("Chracter of type {0} wasn't found!"). With no guest present,
// AssignGuest logs and assigns nobody.
class CharacterAllocator {
  public:
    static constexpr float GuestSpread = 4.0f;

    explicit CharacterAllocator(ICharacterHolder* characterHolder) : _characterHolder(characterHolder) {}

    int GuestAmount() const { return static_cast<int>(_dummyCharacters.size()); }
    DummyCharacter* AssignedGuest() const { return _assignedGuest; }
    const std::vector<SpecificCharacter*>& SpecificCharacters() const { return _specificCharacters; }
    const std::vector<DummyCharacter*>& DummyCharacters() const { return _dummyCharacters; }

    void SpawnGuests(int amount, const Engine::Transform* spawnPoint);
    void SpawnGuests(int amount, const glm::vec3& spawnPoint);
    void RemoveGuests(int amount, const glm::vec3& movingPosition);
    // Shuffles the present guests in place and gives that very list.
    std::vector<DummyCharacter*>& GetShuffledGuests();

    SpecificCharacter* FindSpecificCharacter(CharacterType characterType) const;
    template <class T>
    T* FindSpecificCharacter() const {
        for (SpecificCharacter* character : _specificCharacters)
            if (T* found = dynamic_cast<T*>(character)) return found;
        Engine::Log::Error("Chracter of type " + Engine::TypeName<T>() + " wasn't found!");
        return nullptr;
    }

    SpecificCharacter* SpawnSpecific(CharacterType characterType, const glm::vec3& point);
    template <class T>
    T* SpawnSpecific(const glm::vec3& point) {
        T* character = _characterHolder ? _characterHolder->GetMain<T>() : nullptr;
        if (character) Spawn(character, point, _specificCharacters);
        return character;
    }

    void ForceGuestToLeave(DummyCharacter* guest, const glm::vec3& movingPosition);
    void ForceSpecificCharacterToLeave(SpecificCharacter* character, const glm::vec3& movingPosition);
    void ForceSpecificCharacterToLeave(CharacterType characterType, const glm::vec3& movingPosition);
    void DisappearSpecificCharacter(SpecificCharacter* character);

    DummyCharacter* AssignGuest();
    void UnAssignGuests() { _assignedGuest = nullptr; }

    void Reset();

  private:
    template <class T, class L>
    static void Spawn(T* character, const glm::vec3& point, std::vector<L*>& list) {
        place(*character, point);
        list.push_back(character);
    }
    static void place(CharacterBase& character, const glm::vec3& point);
    template <class L>
    static bool removeOne(std::vector<L*>& list, L* item);

    ICharacterHolder* _characterHolder;
    std::vector<SpecificCharacter*> _specificCharacters;
    std::vector<DummyCharacter*> _dummyCharacters;
    DummyCharacter* _assignedGuest = nullptr;
};

}  // namespace Gameplay::Characters::Control
