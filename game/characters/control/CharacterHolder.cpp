#include "game/characters/control/CharacterHolder.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Control::CharacterHolder);

namespace Gameplay::Characters::Control {

void CharacterHolder::Init(const Reactions::ReactionConfig* reactionConfig,
                           Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) {
    // The holder keeps no characters yet, so there is nobody to initialise.
    (void)reactionConfig;
    (void)tickProcessorService;
}

}  // namespace Gameplay::Characters::Control
