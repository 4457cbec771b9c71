#include "game/occasions/CommonOccasionDataConfig.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Occasions::CommonOccasionDataConfig);

namespace Gameplay::Occasions {

CommonOccasionData* CommonOccasionDataConfig::GetData(Levels::OccasionType type) const {
    CommonOccasionData* data = nullptr;
    if (commonOccasionData.TryGetValue(type, data) && data) return data;
    Engine::Log::Error("There is not data for occasion type of " + Levels::ToString(type) + "!");
    // A level of a type without data still plays: no icons, empty texts.
    static CommonOccasionData empty;
    return &empty;
}

}  // namespace Gameplay::Occasions
