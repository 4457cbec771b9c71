#pragma once

namespace Quillon::Services::InputControl {

// A placeholder of the screen-size tools; it holds nothing and nothing uses it.
class GameViewEditorRes {};

}  // namespace Quillon::Services::InputControl
