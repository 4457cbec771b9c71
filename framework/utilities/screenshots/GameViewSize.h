#pragma once

namespace Quillon::Utilities::Screenshots {

// A placeholder of the screen-size tools; it holds nothing and nothing uses it.
class GameViewSize {};

}  // namespace Quillon::Utilities::Screenshots
