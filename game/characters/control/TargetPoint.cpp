/*
 * Gives level layouts typed marker points. The registration and Fields let the engine create the
 * component and bind its stored type, while the table at the end pairs each type with its text.
 * The position is not stored: it is read from the object's transform on each call, so moving the
 * object moves the point.
 */
#include "game/characters/control/TargetPoint.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::Control::TargetPoint);

namespace Gameplay::Characters::Control {

std::string ToString(TargetPointType value) {
    return Engine::EnumName(value);
}

glm::vec3 TargetPoint::Positon() const {
    return gameObject().transform().Position();
}

void TargetPoint::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "TargetPointType", _targetPointType);
}

}  // namespace Gameplay::Characters::Control

const std::vector<std::pair<std::string, Gameplay::Characters::Control::TargetPointType>>&
Engine::EnumNames<Gameplay::Characters::Control::TargetPointType>::Get() {
    using Gameplay::Characters::Control::TargetPointType;
    // Built on the first call and returned by reference from then on. An enumerator added to the
    // header needs its own row here, or the table has no text for it.
    static const std::vector<std::pair<std::string, TargetPointType>> names = {
        {"HostCarPoint", TargetPointType::HostCarPoint},
        {"InitialGuest", TargetPointType::InitialGuest},
        {"BrideStandingPoint", TargetPointType::BrideStandingPoint},
        {"GroomStandingPoint", TargetPointType::GroomStandingPoint},
        {"CharacterSpawningPoint", TargetPointType::CharacterSpawningPoint},
        {"Center", TargetPointType::Center},
        {"DoorPosition", TargetPointType::DoorPosition},
        {"EntertainmentGuyPoint", TargetPointType::EntertainmentGuyPoint},
        {"StrangerPoint", TargetPointType::StrangerPoint},
    };
    return names;
}
