/*
 * Assembles the overlay's services from the scene parts and then only gives access to them. The
 * order in the constructor matters: the popup service comes first because the HUD service is given
 * a reference to it. The two services are owned here, while the canvas and the curtain are
 * borrowed from the scene.
 */
#include "framework/services/user_interface/UserInterfaceService.h"

#include "framework/services/IServiceLocator.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/user_interface/HudService.h"
#include "framework/services/user_interface/IPopupComponentProvider.h"
#include "framework/services/user_interface/IUserInterfaceComponentProvider.h"
#include "framework/services/user_interface/PopupService.h"
#include "framework/services/user_interface/TransitionCurtain.h"

namespace Quillon::Services::UserInterface {

UserInterfaceService::UserInterfaceService(const IServiceLocator& serviceLocator,
                                           const IUserInterfaceComponentProvider& provider) {
    // A scene without a popup provider gets this empty list, so the popup service always exists.
    // Being a named const vector, it lets the conditional below yield a reference instead of a
    // copy.
    static const std::vector<Popups::PopupBase*> noPopups;
    const IPopupComponentProvider* popups = provider.PopupComponentProvider();
    // Every popup's Init runs inside this call, while m_HudService is still null.
    m_PopupService =
        std::make_unique<UserInterface::PopupService>(serviceLocator, popups ? popups->Popups() : noPopups);
    auto* staticData = serviceLocator.GetSingle<StaticData::IGameStaticDataService>();
    m_HudService = std::make_unique<UserInterface::HudService>(provider.HudComponentProvider(), staticData,
                                                               *m_PopupService);
    m_CanvasProvider = provider.CanvasProvider();
    m_TransitionCurtain = provider.TransitionCurtain();
}

// Defaulted here, where HudService and PopupService are complete types, as unique_ptr needs that
// to delete them. The HUD service goes first, since members are destroyed in reverse order of
// declaration.
UserInterfaceService::~UserInterfaceService() = default;

IHudService& UserInterfaceService::HudService() const {
    return *m_HudService;
}

IPopupService& UserInterfaceService::PopupService() const {
    return *m_PopupService;
}

}  // namespace Quillon::Services::UserInterface
