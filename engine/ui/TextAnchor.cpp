/*
 * Turns a text anchor into layout fractions and supplies the names of its values.
 */
#include "engine/ui/TextAnchor.h"

namespace Engine {

glm::vec2 AlignmentFraction(TextAnchor anchor) {
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // x 1 and 5 / 3 = 1 gives y 0.5. Reordering the enum would break this.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

const std::vector<std::pair<std::string, TextAnchor>>& EnumNames<TextAnchor>::Get() {
    static const std::vector<std::pair<std::string, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

}  // namespace Engine
