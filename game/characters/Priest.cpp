/*
 * Registers the priest as a component and finds its hat by child name once the base has gathered
 * its own references.
 */
#include "game/characters/Priest.h"

#include "engine/content/TypeRegistry.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Priest);

namespace Gameplay::Characters {

void Priest::SetRefs() {
    PersonnelCharacter::SetRefs();
    _hat = Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Hat");
}

}  // namespace Gameplay::Characters
