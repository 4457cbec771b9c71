#pragma once

namespace Quillon::Extensions {

class FloatExtension {
  public:
    // Brings the angle and both limits into (-180, 180] degrees, then clamps the angle between the two
    // brought limits (below min gives min, above max gives max).
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace Quillon::Extensions
