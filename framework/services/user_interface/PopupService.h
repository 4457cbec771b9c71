#pragma once

#include <vector>

#include "framework/services/user_interface/IPopupService.h"
#include "framework/utilities/EntityProvider.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Services::UserInterface {

// The popups of the scene. Made once at start-up: every popup gets the popup configuration as its fade
// data and creates its presenter then, in hierarchy order, so a presenter may fetch any service
// registered before the user-interface service. The list of opened popups only grows.
class PopupService final : public IPopupService {
  public:
    PopupService(const IServiceLocator& serviceLocator, const std::vector<Popups::PopupBase*>& popups);

    void CloseOpened(bool instantly) override;

    const std::vector<Popups::PopupBase*>& OpenedPopups() const { return m_OpenedPopups; }

  protected:
    Popups::PopupBase* find(const std::type_info& type) const override;
    void open(Popups::PopupBase& popup) override;

  private:
    Utilities::EntityProvider<Popups::PopupBase> m_PopupProvider;
    std::vector<Popups::PopupBase*> m_OpenedPopups;
};

}  // namespace Quillon::Services::UserInterface
