/*
 * Converts the departure kinds to text through a single name table, which ToString searches in
 * order.
 */
#include "game/outcomes/behavioral/wedding_related/ExFightOutcomeType.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// LeaveWithSequrity gives "LeaveWithSequrity", spelled as in the table; a value with no entry
// gives its number, so 7 gives "7".
std::string ToString(ExFightOutcomeType value) {
    for (const auto& [name, named] : Engine::EnumNames<ExFightOutcomeType>::Get())
        if (named == value) return name;
    return std::to_string(static_cast<int>(value));
}

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated

const std::vector<std::pair<std::string, Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType>>&
Engine::EnumNames<Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType>::Get() {
    using Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType;
    // Built once, on the first call, and returned by reference. A kind added to the enum needs an
    // entry here too, or ToString falls back to its number.
    static const std::vector<std::pair<std::string, ExFightOutcomeType>> names = {
        {"Leave", ExFightOutcomeType::Leave},
        {"LeaveWithSequrity", ExFightOutcomeType::LeaveWithSequrity},
        {"FightWithBride", ExFightOutcomeType::FightWithBride},
    };
    return names;
}
