/*
 * Finds the entertainer's props by child name and gives the entertainment state two views of the
 * same object: the character that is animated and the IEntertainmentGuy that tells which act to
 * play.
 */
#include "game/characters/EntertainmentGuy.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/characters/states/EntertainmentState.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::EntertainmentGuy);

namespace Gameplay::Characters {

using Quillon::Extensions::FindingChildExtension;

void EntertainmentGuy::SetRefs() {
    PersonnelCharacter::SetRefs();
    _hat = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Hat");
    _clown = FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "Clown");
}

// Null while there is no visual renderer, so an act must check the result before moving the body.
Engine::Transform* EntertainmentGuy::VisualTransform() const {
    return VisualRenderer() ? &VisualRenderer()->transform() : nullptr;
}

void EntertainmentGuy::AddStates(StateTable& table, Quillon::Services::Tickable::ITickProcessorService*) {
    AddState<EntertainmentState>(table, *this, static_cast<IEntertainmentGuy&>(*this));
}

}  // namespace Gameplay::Characters
