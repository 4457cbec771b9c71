/*
 * Initialises the scene's popups, looks them up by type and records the opened ones so they can be
 * closed together. Init runs on the whole list before the lookup is built from it. A popup enters
 * the record just before it opens, and closing does not remove it, so CloseOpened also calls Close
 * on popups that have been closed since.
 */
#include "framework/services/user_interface/PopupService.h"

#include <algorithm>

#include "framework/popups/IFadeData.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"

namespace Quillon::Services::UserInterface {

namespace {
std::vector<Popups::PopupBase*> initialised(const IServiceLocator& serviceLocator,
                                            const std::vector<Popups::PopupBase*>& popups) {
    auto* staticData = serviceLocator.GetSingle<StaticData::IGameStaticDataService>();
    // Without the static data service the popups are still initialised, with null fade data.
    const Popups::IFadeData* fadeData = staticData ? staticData->PopupData() : nullptr;
    for (Popups::PopupBase* popup : popups)
        if (popup) popup->Init(fadeData, serviceLocator);
    return popups;
}
}  // namespace

PopupService::PopupService(const IServiceLocator& serviceLocator,
                           const std::vector<Popups::PopupBase*>& popups)
    : m_PopupProvider(initialised(serviceLocator, popups)) {}

Popups::PopupBase* PopupService::find(const std::type_info& type) const {
    // Starts as null, so a type for which the provider sets nothing gives null.
    Popups::PopupBase* popup = nullptr;
    m_PopupProvider.TryGetEntity(type, popup);
    return popup;
}

void PopupService::open(Popups::PopupBase& popup) {
    // A popup opened twice is listed once, so one CloseOpened pass does not close it twice.
    if (std::find(m_OpenedPopups.begin(), m_OpenedPopups.end(), &popup) == m_OpenedPopups.end())
        m_OpenedPopups.push_back(&popup);
    popup.Open();
}

void PopupService::CloseOpened(bool instantly) {
    // By index, in case a close opens another popup.
    for (std::size_t i = 0; i < m_OpenedPopups.size(); ++i) m_OpenedPopups[i]->Close(instantly);
}

}  // namespace Quillon::Services::UserInterface
