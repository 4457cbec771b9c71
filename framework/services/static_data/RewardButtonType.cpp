/*
 * Gives RewardButtonType its text names through one table, which ToString reaches by way of
 * Engine::EnumName.
 */
#include "framework/services/static_data/RewardButtonType.h"

namespace Quillon::Services::StaticData {

std::string ToString(RewardButtonType value) {
    return Engine::EnumName(value);
}

}  // namespace Quillon::Services::StaticData

const std::vector<std::pair<std::string, Quillon::Services::StaticData::RewardButtonType>>&
Engine::EnumNames<Quillon::Services::StaticData::RewardButtonType>::Get() {
    using Quillon::Services::StaticData::RewardButtonType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new enumerator needs its own row here.
    static const std::vector<std::pair<std::string, RewardButtonType>> names = {
        {"StageCompletion", RewardButtonType::StageCompletion},
        {"LevelOutcome", RewardButtonType::LevelOutcome},
        {"FailWithContinue", RewardButtonType::FailWithContinue},
    };
    return names;
}
