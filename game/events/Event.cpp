/*
 * Prepares an event's outcomes and runs its pre-event ahead of the continuation. Preparation
 * passes one path object down through the pre-event and then the answers, so nested preparation
 * can recognise events already being prepared.
 */
#include "game/events/Event.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "game/outcomes/Outcome.h"
#include "game/outcomes/PreparationPath.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Events::Event);

namespace Gameplay::Events {

void Event::InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator) {
    Outcomes::PreparationPath path;
    InitOutcomes(serviceLocator, path);
}

void Event::InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator,
                         Outcomes::PreparationPath& path) {
    // A refused Enter returns without a Leave, so each Leave matches an Enter that succeeded. This
    // stops a cycle of events from recursing forever.
    if (!path.Enter(this)) return;
    if (preEvent) preEvent->Init(serviceLocator, Title(), path);
    for (Outcomes::Outcome* outcome : outcomes)
        if (outcome) outcome->Init(serviceLocator, Title(), path);
    path.Leave();
}

void Event::TryShowPreEvent(Occasions::IOccasion& occasion, std::function<void()> onEnd) {
    if (!preEvent) {
        if (onEnd) onEnd();
        return;
    }
    preEvent->Execute(occasion, HasOutcomes() ? std::move(onEnd) : std::function<void()>{});
}

}  // namespace Gameplay::Events
