#pragma once

#include "engine/content/Asset.h"
#include "game/levels/OccasionType.h"
#include "game/occasions/OccasionData.h"

namespace Gameplay::Levels {

// One entry of the level table: the occasion type the level plays and that occasion's data.
class LevelData final : public Engine::Asset {
  public:
    Levels::OccasionType OccasionType() const { return _occasionType; }
    const Occasions::OccasionData& OccasionData() const { return _occasionData; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Levels::OccasionType _occasionType = Levels::OccasionType::Wedding;
    Occasions::OccasionData _occasionData;
};

}  // namespace Gameplay::Levels
