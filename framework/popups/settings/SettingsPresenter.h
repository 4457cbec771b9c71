#pragma once

#include <memory>
#include <vector>

#include "framework/popups/Presenter.h"
#include "framework/popups/settings/SettingsView.h"

namespace Quillon::Popups::Settings {

class AudioOptionPresenter;

// The settings popup's logic. When it is built (at start-up) it ties the sound, vibration and music
// buttons to their persisted switches, in that order, all with the popup configuration's icon colours;
// the buttons stay tied for the rest of the run and their icons follow the taps, not the openings.
class SettingsPresenter final : public Presenter<SettingsView> {
  public:
    SettingsPresenter(SettingsView& view, const Services::IServiceLocator& serviceLocator);
    ~SettingsPresenter() override;

  private:
    std::vector<std::unique_ptr<AudioOptionPresenter>> m_Options;
};

}  // namespace Quillon::Popups::Settings
