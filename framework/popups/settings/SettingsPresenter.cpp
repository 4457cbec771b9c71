/*
 * Builds the links between the popup's three buttons and their saved switches, once, in the
 * constructor. Colours come from static data and switches from the saving service; the option
 * presenters created here then handle the taps on their own.
 */
#include "framework/popups/settings/SettingsPresenter.h"

#include <utility>

#include "framework/popups/settings/AudioOptionPresenter.h"
#include "framework/popups/settings/AudioSettingsButton.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/ISavingService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"

namespace Quillon::Popups::Settings {

SettingsPresenter::SettingsPresenter(SettingsView& view, const Services::IServiceLocator& serviceLocator)
    : Presenter<SettingsView>(view, serviceLocator) {
    auto* staticData = serviceLocator.GetSingle<Services::StaticData::IGameStaticDataService>();
    const auto* popupData = staticData ? staticData->PopupData() : nullptr;
    // Without popup data both states are white, so on and off differ by sprite alone.
    const Utilities::VisualData<glm::vec4> colors =
        popupData ? popupData->SettingsIconColor()
                  : Utilities::VisualData<glm::vec4>(glm::vec4(1.0f), glm::vec4(1.0f));
    auto* saving = serviceLocator.GetSingle<Services::Savings::ISavingService>();
    // With no saving service there are no switches to tie, so m_Options stays empty.
    if (!saving) return;
    Services::Savings::AudioOptionsKeeper& switches = saving->AudioOptionsKeeper();
    const std::pair<AudioSettingsButton*, Services::Savings::PersistentAudioData*> options[] = {
        {view.SoundButton(), &switches.Sound()},
        {view.VibrationButton(), &switches.Vibration()},
        {view.MusicButton(), &switches.Music()},
    };
    for (const auto& [button, data] : options)
        if (button) m_Options.push_back(std::make_unique<AudioOptionPresenter>(*button, colors, *data));
}

// Defined here because destroying the unique_ptr elements needs the complete AudioOptionPresenter,
// which the header only forward-declares.
SettingsPresenter::~SettingsPresenter() = default;

}  // namespace Quillon::Popups::Settings
