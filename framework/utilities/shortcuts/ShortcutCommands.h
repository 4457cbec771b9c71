#pragma once

#include <string_view>

namespace Gameplay::Levels {
class Level;
}
namespace Quillon::Infrastructure::States {
class IGameStateMachine;
}
namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Quillon::Utilities::Shortcuts {

// Developer commands over the running game: finish or fail the active level, or move the saved level
// number and reload. The game never builds them (the registration's shortcut hook does nothing); tests
// and developer builds do. Win and Fail reach the level's own non-public steps by name, so they act only
// on a level of the game's level class; with none, or a level that lacks the step, one line is logged
// and nothing changes.
class ShortcutCommands {
  public:
    ShortcutCommands(Infrastructure::States::IGameStateMachine& gameStateMachine,
                     Services::Levels::ILevelService& levelService)
        : m_GameStateMachine(gameStateMachine), m_LevelService(levelService) {}

    // The level's finish: it fails at no happiness, otherwise completes after its completion effect.
    void Win();
    // The level's failure, at once.
    void Fail();
    // The saved level number up one (down one, not below zero), then the level it names is loaded.
    void AddLevel();
    void RemoveLevel();
    // Enters the reset state, which reloads the level the saved number names.
    void Reset();

  private:
    void testLevelEvent(Gameplay::Levels::Level* level, std::string_view methodName);
    Gameplay::Levels::Level* activeLevel() const;

    Infrastructure::States::IGameStateMachine& m_GameStateMachine;
    Services::Levels::ILevelService& m_LevelService;
};

}  // namespace Quillon::Utilities::Shortcuts
