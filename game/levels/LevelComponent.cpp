/*
 * Gathers the parts of a layout from its object tree and turns them into a playable level.
 * OnValidate has to run before CreateLevel, which builds the actor table from the list found
 * there.
 */
#include "game/levels/LevelComponent.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/levels/InitialCharacterSpawner.h"
#include "game/levels/Level.h"
#include "game/levels/PointProvider.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Levels::LevelComponent);

namespace Gameplay::Levels {

std::unique_ptr<Quillon::Services::Levels::LevelBase> LevelComponent::CreateLevel(
    const Quillon::Services::IServiceLocator& serviceLocator) {
    auto table = std::make_shared<Quillon::Utilities::EntityProvider<Actors::Actor>::Map>();
    // The key is the actor's run-time class, so an actor is filed under its most derived type and
    // not under a base class.
    for (Actors::Actor* actor : actors)
        if (actor) (*table)[typeid(*actor)] = actor;
    // Stored before the level is built, because its constructor initialises the actors.
    _actorProvider = Quillon::Utilities::EntityProvider<Actors::Actor>(std::move(table));
    return std::make_unique<Level>(*this, serviceLocator);
}

IPointProvider* LevelComponent::PointProvider() const {
    return pointProvider;
}

void LevelComponent::OnValidate() {
    actors = gameObject().GetComponentsInChildren<Actors::Actor>(true);
    pointProvider = gameObject().GetComponentInChildren<Levels::PointProvider>(true);
    _initialCharacterSpawner = gameObject().GetComponent<Levels::InitialCharacterSpawner>();
    Engine::Transform* effect =
        Quillon::Extensions::FindingChildExtension::FindDeepChild(&gameObject().transform(), "CompletionVFX");
    _completionVFX = effect ? &effect->gameObject() : nullptr;
}

void LevelComponent::Fields(Engine::FieldVisitor& f) {
    // Only the occasion type is bound; OnValidate finds the rest.
    Engine::Bind(f, "OccasionType", _occasionType);
}

}  // namespace Gameplay::Levels
