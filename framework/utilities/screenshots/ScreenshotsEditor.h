#pragma once

#include "engine/content/Asset.h"

namespace Quillon::Utilities::Screenshots {

// A placeholder configuration asset of the screenshot tools; it has no fields and nothing uses it.
class ScreenshotsEditor final : public Engine::Asset {};

}  // namespace Quillon::Utilities::Screenshots
