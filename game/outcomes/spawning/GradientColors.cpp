/*
 * Ties the inner and outer colour to their authored names; both start as opaque white.
 */
#include "game/outcomes/spawning/GradientColors.h"

#include "engine/content/Fields.h"

namespace Gameplay::Outcomes::Spawning {

void GradientColors::Fields(Engine::FieldVisitor& f) {
    f.Field("InColor", _inColor);
    f.Field("OutColor", _outColor);
}

}  // namespace Gameplay::Outcomes::Spawning
