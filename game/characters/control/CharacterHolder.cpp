/*
 * Gathers the scene's characters, prepares them and lends them out. Guests go through a pool:
 * TryGetDummy takes one off the top and ReturnCharcter puts it back. Named characters are only
 * looked up, never taken out, so asking for the same role twice gives the same character. SetRefs
 * has to run before Init, which works on the arrays it fills.
 */
#include "game/characters/control/CharacterHolder.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/DummyCharacter.h"
#include "game/characters/SpecificCharacter.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Control::CharacterHolder);

namespace Gameplay::Characters::Control {

void CharacterHolder::SetRefs() {
    specificCharacters = gameObject().GetComponentsInChildren<SpecificCharacter>(true);
    dummyCharacters = gameObject().GetComponentsInChildren<DummyCharacter>(true);
}

void CharacterHolder::Init(const Reactions::ReactionConfig* reactionConfig,
                           Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) {
    int priority = FirstSpecificPriority;
    for (SpecificCharacter* character : specificCharacters)
        character->Init(reactionConfig, this, priority++).CreateStateMachine(tickProcessorService);
    // Guests start again at 40, so up to 39 named characters keep priorities of their own, 1 to
    // 39.
    priority = FirstDummyPriority;
    for (DummyCharacter* guest : dummyCharacters)
        guest->Init(reactionConfig, this, priority++).CreateStateMachine(tickProcessorService);
    ResetMain();
    ResetDummies();
}

void CharacterHolder::ResetMain() {
    for (SpecificCharacter* character : specificCharacters) character->Hide();
}

// Rebuilds the pool from the full array, so guests still lent out come back too and each array
// entry is pooled once. With guests A, B and C, C is on top and is handed out first.
void CharacterHolder::ResetDummies() {
    _dummyCharacterPool.clear();
    for (DummyCharacter* guest : dummyCharacters) {
        guest->Hide();
        _dummyCharacterPool.push_back(guest);
    }
}

bool CharacterHolder::TryGetDummy(DummyCharacter*& guest) {
    // Cleared first, so the caller holds null and not an old guest when the pool is empty.
    guest = nullptr;
    if (_dummyCharacterPool.empty()) return false;
    guest = _dummyCharacterPool.back();
    _dummyCharacterPool.pop_back();
    return true;
}

void CharacterHolder::ReturnCharcter(CharacterBase* character) {
    if (!character) return;
    character->Hide();
    auto* guest = dynamic_cast<DummyCharacter*>(character);
    // The search keeps a guest returned twice from being pooled twice, which would let two callers
    // get the same one. Named characters fail the cast and are only hidden.
    if (guest &&
        std::find(_dummyCharacterPool.begin(), _dummyCharacterPool.end(), guest) == _dummyCharacterPool.end())
        _dummyCharacterPool.push_back(guest);
}

void CharacterHolder::ResetAll() {
    ResetMain();
    ResetDummies();
}

// If several characters share the role, the first in the array is given, whether or not it is
// already in use.
SpecificCharacter* CharacterHolder::GetMain(CharacterType characterType) {
    for (SpecificCharacter* character : specificCharacters)
        if (character->CharacterType() == characterType) return character;
    Engine::Log::Error("Character of type " + ToString(characterType) + " wasn't found!");
    return nullptr;
}

// Serves lookups by class: the caller supplies the test, and className is used only in the log
// message.
SpecificCharacter* CharacterHolder::GetMain(const std::function<bool(SpecificCharacter*)>& isOfClass,
                                            const std::string& className) {
    for (SpecificCharacter* character : specificCharacters)
        if (isOfClass(character)) return character;
    Engine::Log::Error("Character of type " + className + " wasn't found!");
    return nullptr;
}

}  // namespace Gameplay::Characters::Control
