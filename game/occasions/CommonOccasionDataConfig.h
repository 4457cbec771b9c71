#pragma once

#include "engine/content/Asset.h"
#include "game/levels/OccasionType.h"

namespace Gameplay::Occasions {

class CommonOccasionData;

// The per-type occasion data (names, texts, icons), keyed by occasion type.
class CommonOccasionDataConfig final : public Engine::Asset {
  public:
    CommonOccasionData* GetData(Levels::OccasionType type) const;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Gameplay::Occasions
