/*
 * Gathers the venue items below the holder, indexes them by type and answers lookups from that
 * index. OnValidate fills the list that Init and OnReset walk, so it has to run before them, and
 * TryGetEntity finds nothing until Init has run.
 */
#include "game/actors/VisibleEntityHolder.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/actors/VisibleEntity.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::VisibleEntityHolder);

namespace Gameplay::Actors {

void VisibleEntityHolder::OnValidate() {
    visibleEntities = gameObject().GetComponentsInChildren<VisibleEntity>(true);
}

void VisibleEntityHolder::Init(const Quillon::Services::IServiceLocator& serviceLocator) {
    (void)serviceLocator;
    // Emptied first, so that a second Init does not report each item as a repeat of itself.
    _dictionary.clear();
    for (VisibleEntity* entity : visibleEntities) {
        if (!entity) continue;
        if (!_dictionary.try_emplace(entity->VisibleType(), entity).second)
            Engine::Log::Error("The venue item " + entity->gameObject().Path() + " repeats the type " +
                               ToString(entity->VisibleType()) + " and was left out");
    }
}

void VisibleEntityHolder::OnReset() {
    // Walks the list, not the table, so items left out as repeats are switched off too.
    for (VisibleEntity* entity : visibleEntities)
        if (entity) entity->SetActive(false);
}

bool VisibleEntityHolder::TryGetEntity(VisibleType visibleType, VisibleEntity*& entity) const {
    auto it = _dictionary.find(visibleType);
    entity = it == _dictionary.end() ? nullptr : it->second;
    if (entity) return true;
    Engine::Log::Error("There is not entity of type " + ToString(visibleType));
    return false;
}

}  // namespace Gameplay::Actors
