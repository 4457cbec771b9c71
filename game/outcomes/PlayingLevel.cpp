/*
 * Gathers what an outcome needs from the level being played and answers point lookups from it.
 * Find gets the level from the level service and hands it to Of, which follows the pointers down
 * to the allocator and the points. The result holds plain pointers that it doesn't own, so it
 * describes the level only as it was at the time of the call.
 */
#include "game/outcomes/PlayingLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/characters/control/ICharacterControl.h"
#include "game/characters/control/TargetPoint.h"
#include "game/levels/ILevelComponent.h"
#include "game/levels/IPointProvider.h"

namespace Gameplay::Outcomes {

PlayingLevel PlayingLevel::Find(const Quillon::Services::IServiceLocator* serviceLocator) {
    PlayingLevel found;
    if (!serviceLocator) {
        Engine::Log::Error("An outcome that was never prepared has no level to play in");
        return found;
    }
    auto* levelService = serviceLocator->GetSingle<Quillon::Services::Levels::ILevelService>();
    if (!levelService) return found;
    return Of(levelService->ActiveLevelEntity());
}

PlayingLevel PlayingLevel::Of(Quillon::Services::Levels::LevelBase* level) {
    PlayingLevel found;
    found._level = level;
    if (!found._level) {
        Engine::Log::Error("An outcome runs while no level is playing");
        return found;
    }
    found._characterControl = found._level->CharacterControl();
    // CharacterAllocator() is dereferenceable whenever there is a character control, so a non-null
    // allocator also proves the level and its control; Complete relies on this and tests neither
    // of them.
    found._allocator = found._characterControl ? &found._characterControl->CharacterAllocator() : nullptr;
    found._component = found._level->LevelComponent();
    found._points = found._component ? found._component->PointProvider() : nullptr;
    // One line covers both gaps, characters first: without an allocator it says "characters" even
    // if the points are missing too, and "target points" only when the allocator was found.
    if (!found._allocator || !found._points)
        Engine::Log::Error(std::string("The playing level has no ") +
                           (found._allocator ? "target points" : "characters") + " for an outcome");
    return found;
}

const Engine::Transform* PlayingLevel::Point(Characters::Control::TargetPointType type) const {
    if (!Complete()) return nullptr;
    const Characters::Control::TargetPoint* point = _points->GetPoint(type);
    return point ? &point->transform() : nullptr;
}

std::optional<glm::vec3> PlayingLevel::PointPosition(Characters::Control::TargetPointType type) const {
    const Engine::Transform* point = Point(type);
    if (!point) return std::nullopt;
    return point->Position();
}

}  // namespace Gameplay::Outcomes
