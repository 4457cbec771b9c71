#pragma once

#include "engine/core/Event.h"

namespace Quillon::Popups::Settings {

// What the HUD's settings button follows of the settings popup: OnOpen when its opening animation has
// ended, OnClose when it has closed.
class ISettingsView {
  public:
    virtual ~ISettingsView() = default;

    Engine::Event<> OnClose;
    Engine::Event<> OnOpen;
};

}  // namespace Quillon::Popups::Settings
