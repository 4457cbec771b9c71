#pragma once

#include "framework/services/IService.h"

namespace Gameplay::Occasions {
class OccasionData;
}

namespace Quillon::Services::Levels {

class ILevelControl;
class LevelBase;

// The levels of the scene and the saved level number. ShowLevel picks the level of the saved number's
// table entry and shows it; ResetLevel resets and hides the level shown last, which stays the active
// level until the next ShowLevel.
class ILevelService : public virtual IService {
  public:
    virtual int CurrentLevel() const = 0;
    virtual ILevelControl& LevelControl() = 0;
    // The level shown last, or null before the first successful ShowLevel.
    virtual LevelBase* ActiveLevelEntity() const = 0;
    virtual void ResetLevel() = 0;
    // Fills occasionData from the table entry and answers the level shown, or null when the scene has no
    // level for the entry's occasion type.
    virtual LevelBase* ShowLevel(::Gameplay::Occasions::OccasionData& occasionData) = 0;
};

}  // namespace Quillon::Services::Levels
