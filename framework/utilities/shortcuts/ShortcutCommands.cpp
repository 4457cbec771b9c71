/*
 * Turns each developer command into either a step called by name on the active level or an entry
 * into the reset state, and keeps no state beyond the two references it was given.
 */
#include "framework/utilities/shortcuts/ShortcutCommands.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/infrastructure/states/ResetState.h"
#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"
#include "game/levels/Level.h"

namespace Quillon::Utilities::Shortcuts {

Gameplay::Levels::Level* ShortcutCommands::activeLevel() const {
    // The cast gives null both when no level is active and when the active one is of another
    // class, so testLevelEvent reports the two cases alike.
    return dynamic_cast<Gameplay::Levels::Level*>(m_LevelService.ActiveLevelEntity());
}

void ShortcutCommands::Win() {
    testLevelEvent(activeLevel(), "FinishOccasion");
}

void ShortcutCommands::Fail() {
    testLevelEvent(activeLevel(), "InvokeFailEvent");
}

void ShortcutCommands::AddLevel() {
    // The number must move before Reset, since the reload goes by the saved number.
    m_LevelService.LevelControl().Add();
    Reset();
}

void ShortcutCommands::RemoveLevel() {
    m_LevelService.LevelControl().Remove();
    Reset();
}

void ShortcutCommands::Reset() {
    m_GameStateMachine.Enter<Infrastructure::States::ResetState>();
}

void ShortcutCommands::testLevelEvent(Gameplay::Levels::Level* level, std::string_view methodName) {
    if (!level) {
        Engine::Log::Error(std::string(methodName) + ": no level of the game's level class is active");
        return;
    }
    // A false answer means the level has no step of that name.
    if (!level->InvokeDeveloperStep(methodName))
        Engine::Log::Error(std::string(methodName) + " method not found!");
}

}  // namespace Quillon::Utilities::Shortcuts
