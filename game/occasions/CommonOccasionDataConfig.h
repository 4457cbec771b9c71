#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/levels/OccasionType.h"
#include "game/occasions/CommonOccasionData.h"

namespace Gameplay::Occasions {

// The per-type occasion data (names, texts, icons), keyed by occasion type. A type missing from the table
// is reported and answered with an empty record (no icons, empty texts), so its level still plays.
class CommonOccasionDataConfig final : public Engine::Asset {
  public:
    CommonOccasionData* GetData(Levels::OccasionType type) const;

    void Fields(Engine::FieldVisitor& f) override {
        Engine::Bind(f, "commonOccasionData", commonOccasionData);
    }
    void OnAfterLoad() override { commonOccasionData.OnAfterDeserialize(); }

  private:
    Quillon::Utilities::SerializableDictionaryBase<Levels::OccasionType, CommonOccasionData*>
        commonOccasionData;
};

}  // namespace Gameplay::Occasions
