/*
 * Numbers the acts explicitly and declares their text conversion and name table.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace Gameplay::Characters {

// The acts the entertainer can put on.
enum class EntertainmentActionType { Speaking = 0, Fireshow = 1, Acrobat = 2, Magician = 3 };

std::string ToString(EntertainmentActionType value);

}  // namespace Gameplay::Characters

// C++ requires this declaration to be seen before any use that would instantiate EnumNames for the
// enum.
template <>
struct Engine::EnumNames<Gameplay::Characters::EntertainmentActionType> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::EntertainmentActionType>>& Get();
};
