#pragma once

#include "game/levels/Level.h"

namespace Gameplay::Occasions {
class DebugOccasion;
}
namespace Gameplay::UserInterface {
class EventDebugPopup;
}

namespace Gameplay::Levels {

// A tester's variant of the level, which nothing in play builds: its occasion draws the whole event
// sequence in advance, and after each outcome, while a drawn event remains, the debug panel (a copy of
// the template at resource path "Ui/DebugPopup", made under the scene object "On Top Of Everything")
// names the next event, lets the tester step through the sequence or add budget, and its continue
// button runs the level's own step. With no drawn event left, or nothing left in the regular lists, the
// level's own step runs at once.
class DebugLevel final : public Level {
  public:
    DebugLevel(Levels::LevelComponent& levelComponent,
               const Quillon::Services::IServiceLocator& serviceLocator);

    UserInterface::EventDebugPopup* EventDebugPopup() const { return _eventDebugPopup; }
    Occasions::DebugOccasion* DebugOccasion() const { return _debugOccasion; }

  protected:
    void OnOutcomeCompleted() override;

  private:
    static std::unique_ptr<Occasions::Occasion> CreateOccasion(Events::EventPool& pool,
                                                               UserInterface::HappinessWallet& happiness);
    void createPopup();

    UserInterface::EventDebugPopup* _eventDebugPopup = nullptr;
    Occasions::DebugOccasion* _debugOccasion = nullptr;
};

}  // namespace Gameplay::Levels
