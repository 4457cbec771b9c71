#pragma once

#include "engine/scene/Component.h"

namespace Quillon::Services::Tickable {
class ITickProcessorService;
}
namespace Gameplay::Characters::Reactions {
class ReactionConfig;
}

namespace Gameplay::Characters::Control {

// Owns every character of the scene: it initialises them once at start-up, hands out guests from its
// pool and takes characters back. The reaction emoji and the tick processor may be missing; then the
// characters go without them.
class CharacterHolder final : public Engine::Component {
  public:
    void Init(const Reactions::ReactionConfig* reactionConfig,
              Quillon::Services::Tickable::ITickProcessorService* tickProcessorService);
};

}  // namespace Gameplay::Characters::Control
