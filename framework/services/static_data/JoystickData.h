#pragma once

#include "engine/content/Fields.h"

namespace Quillon::Services::StaticData {

// Settings of the optional joystick module and its on-screen joystick. Radius is in inches; the handle
// is HandleRadiusMultiplier of the outline's size.
class JoystickData {
  public:
    bool IsShowVisuals = false;
    bool IsStatic = false;
    bool IsResetDirection = false;
    float Radius = 120.0f;
    float HandleRadiusMultiplier = 0.25f;

    void Fields(Engine::FieldVisitor& f) {
        f.Field("IsShowVisuals", IsShowVisuals);
        f.Field("IsStatic", IsStatic);
        f.Field("IsResetDirection", IsResetDirection);
        f.Field("Radius", Radius);
        f.Field("HandleRadiusMultiplier", HandleRadiusMultiplier);
    }
};

}  // namespace Quillon::Services::StaticData
