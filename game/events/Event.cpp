#include "game/events/Event.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Events::Event);

namespace Gameplay::Events {

void Event::InitOutcomes(const Quillon::Services::IServiceLocator& serviceLocator) {
    // Outcomes do not take the locator yet; nothing to prepare.
    (void)serviceLocator;
}

}  // namespace Gameplay::Events
