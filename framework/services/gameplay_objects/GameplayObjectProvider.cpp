/*
 * Gathers the character holder and the actors by searching its own object's subtree at validation,
 * replacing what it held before; GameplayService reads both when it is built, so validation has to
 * come first.
 */
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/actors/Actor.h"
#include "game/characters/control/CharacterHolder.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Gameplay::GameplayObjectProvider);

namespace Quillon::Services::Gameplay {

void GameplayObjectProvider::OnValidate() {
    m_CharacterHolder =
        gameObject().GetComponentInChildren<::Gameplay::Characters::Control::CharacterHolder>(true);
    actors = gameObject().GetComponentsInChildren<::Gameplay::Actors::Actor>(true);
}

}  // namespace Quillon::Services::Gameplay
