#pragma once

#include "engine/core/Event.h"

namespace Quillon::Popups::LevelOutcomeBase {

// The presenter of a popup that ends a level: it raises OnCompleted when the player is done with it.
class IOutcomePresenter {
  public:
    virtual ~IOutcomePresenter() = default;

    Engine::Event<> OnCompleted;
};

}  // namespace Quillon::Popups::LevelOutcomeBase
