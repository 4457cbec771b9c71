#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/levels/ILevelComponent.h"

namespace Gameplay::Outcomes::Spawning {

// The playing level's actor of class T, for an outcome that dresses the venue. `levelService` caches the
// level service between runs (fetched on the first one). Every miss is one log line: the actor table's
// own "Entity of type {0} doesn't exist!", or a line naming what is missing before it (the locator, the
// level service, a playing level or its layout).
template <class T>
T* FindLevelActor(const Quillon::Services::IServiceLocator* serviceLocator,
                  Quillon::Services::Levels::ILevelService*& levelService) {
    if (!levelService && serviceLocator)
        levelService = serviceLocator->GetSingle<Quillon::Services::Levels::ILevelService>();
    if (!levelService) {
        if (!serviceLocator)
            Engine::Log::Error("An outcome that was never prepared looked for its " + Engine::TypeName<T>());
        return nullptr;
    }
    Quillon::Services::Levels::LevelBase* level = levelService->ActiveLevelEntity();
    Levels::ILevelComponent* component = level ? level->LevelComponent() : nullptr;
    if (!component) {
        Engine::Log::Error("There is no playing level with a " + Engine::TypeName<T>());
        return nullptr;
    }
    T* actor = nullptr;
    component->TryGetActor(actor);
    return actor;
}

}  // namespace Gameplay::Outcomes::Spawning
