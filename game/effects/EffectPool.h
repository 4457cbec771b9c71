#pragma once

#include "framework/services/pools/Pool.h"
#include "game/effects/EffectHolder.h"

namespace Gameplay::Effects {

// The scene's pool of one-shot effect holders.
class EffectPool final : public Quillon::Services::Pools::Pool<EffectHolder> {};

}  // namespace Gameplay::Effects
