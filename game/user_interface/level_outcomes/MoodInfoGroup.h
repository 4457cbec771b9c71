#pragma once

#include "game/user_interface/level_outcomes/InfoGroup.h"

namespace Engine {
class Image;
}

namespace Gameplay::UserInterface::LevelOutcomes {

// The happiness row of a level outcome panel; its icon (the descendant "Image") shows the guests' mood.
class MoodInfoGroup final : public InfoGroup {
  public:
    Engine::Image* IconDisplay() const { return m_IconDisplay; }

    void SetRefs() override;

  private:
    Engine::Image* m_IconDisplay = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes
