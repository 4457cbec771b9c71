#pragma once

#include "engine/scene/Component.h"

namespace Quillon::Services::Collectables {

// The flying icons of one wallet's HUD element (or of the happiness meter): icons that fly from a point
// of the screen into the element, each adding its share on arrival, and bursts out of it on payments.
// Declared here so the HUD elements can name it; the flights come with the flying icons.
class CollectableSender final : public Engine::Component {};

}  // namespace Quillon::Services::Collectables
