/*
 * A preview with no waiting step: Show calls the continuation before it returns.
 */
#include "game/user_interface/level_outcomes/OutcomePopupTitle.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::LevelOutcomes::OutcomePopupTitle);

namespace Gameplay::UserInterface::LevelOutcomes {

void OutcomePopupTitle::Show(std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);
    // The call is synchronous, so the caller must have the panel ready to fade in beforehand.
    if (_onCompleted) _onCompleted();
}

void OutcomePopupTitle::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Gameplay::UserInterface::LevelOutcomes
