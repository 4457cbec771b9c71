/*
 * Builds the HUD's elements in the constructor and enters them in a table keyed by class, which
 * find then searches for IHudService::GetElement. The unique_ptr members own the elements; the
 * table holds only plain pointers to them.
 */
#include "framework/services/user_interface/HudService.h"

#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/user_interface/IHudComponentProvider.h"
#include "framework/services/user_interface/LevelDisplay.h"
#include "framework/services/user_interface/PopupService.h"
#include "framework/services/user_interface/SettingsButton.h"
#include "game/user_interface/EventCounterDisplay.h"

namespace Quillon::Services::UserInterface {

using ::Gameplay::UserInterface::EventCounterDisplay;
using Popups::Settings::PopupSettings;

HudService::HudService(const IHudComponentProvider* hudProvider, StaticData::IGameStaticDataService*,
                       PopupService& popupService) {
    PopupSettings* settings = popupService.Peek<PopupSettings>();
    Popups::Settings::ISettingsView* settingsView = settings ? settings->View() : nullptr;

    // The level display and settings button are made even when their scene part is null, so both
    // always have a table entry. The event counter takes its component by reference and is
    // therefore made only when one exists.
    m_LevelDisplay = std::make_unique<LevelDisplay>(hudProvider ? hudProvider->LevelDisplay() : nullptr);
    m_SettingsButton = std::make_unique<SettingsButton>(
        hudProvider ? hudProvider->SettingsButtonComponent() : nullptr, settingsView, popupService);
    if (auto* counter = hudProvider ? hudProvider->EventCounterComponent() : nullptr)
        m_EventCounterDisplay = std::make_unique<EventCounterDisplay>(*counter);

    // The keys must be the exact classes, because GetElement searches with typeid(T): asking for
    // IHudElement itself would match no entry.
    Utilities::EntityProvider<IHudElement>::Map elements{
        {typeid(LevelDisplay), m_LevelDisplay.get()},
        {typeid(SettingsButton), m_SettingsButton.get()},
    };
    if (m_EventCounterDisplay) elements.emplace(typeid(EventCounterDisplay), m_EventCounterDisplay.get());
    m_HudElementProvider = Utilities::EntityProvider<IHudElement>(std::move(elements));
}

// Defined here because the header only forward-declares the element classes, and unique_ptr needs
// the complete types to delete them.
HudService::~HudService() = default;

IHudElement* HudService::find(const std::type_info& type) const {
    IHudElement* element = nullptr;
    m_HudElementProvider.TryGetEntity(type, element);
    return element;
}

}  // namespace Quillon::Services::UserInterface
