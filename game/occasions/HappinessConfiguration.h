#pragma once

#include "engine/content/Fields.h"

namespace Gameplay::Occasions {

// The happiness of one occasion: where the meter starts and its ceiling. The ceiling must be positive
// (the meter divides by it); the initial value is used as authored, without clamping.
class HappinessConfiguration {
  public:
    int InitialHappinessLevel = 0;
    int MaxHappinessLevel = 0;

    void Fields(Engine::FieldVisitor& f) {
        f.Field("InitialHappinessLevel", InitialHappinessLevel);
        f.Field("MaxHappinessLevel", MaxHappinessLevel);
    }
};

}  // namespace Gameplay::Occasions
