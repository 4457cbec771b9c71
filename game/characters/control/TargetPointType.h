#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace Gameplay::Characters::Control {

// What a level's target point is for: where characters arrive, stand, spawn or gather.
enum class TargetPointType {
    HostCarPoint = 0,
    InitialGuest = 1,
    BrideStandingPoint = 2,
    GroomStandingPoint = 3,
    CharacterSpawningPoint = 4,
    Center = 5,
    DoorPosition = 6,
    EntertainmentGuyPoint = 7,
    StrangerPoint = 8,
};

std::string ToString(TargetPointType value);

}  // namespace Gameplay::Characters::Control

template <>
struct Engine::EnumNames<Gameplay::Characters::Control::TargetPointType> {
    static const std::vector<std::pair<std::string, Gameplay::Characters::Control::TargetPointType>>& Get();
};
