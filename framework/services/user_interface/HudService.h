#pragma once

#include <memory>

#include "framework/services/user_interface/IHudService.h"
#include "framework/utilities/EntityProvider.h"

namespace Gameplay::UserInterface {
class EventCounterDisplay;
}
namespace Quillon::Services::StaticData {
class IGameStaticDataService;
}

namespace Quillon::Services::UserInterface {

class IHudComponentProvider;
class LevelDisplay;
class PopupService;
class SettingsButton;

// The HUD's three elements, made once at start-up over the HUD's scene parts. The settings button
// follows the settings popup's view, taken from the popup service; a scene without that popup is logged
// by the popup table and the button is made without it. An element whose scene part is missing (the
// event counter row) is left out of the table.
class HudService final : public IHudService {
  public:
    // The configuration service is part of the HUD's inputs but nothing of it is read.
    HudService(const IHudComponentProvider* hudProvider,
               StaticData::IGameStaticDataService* gameStaticDataService, PopupService& popupService);
    ~HudService() override;

  protected:
    IHudElement* find(const std::type_info& type) const override;

  private:
    std::unique_ptr<LevelDisplay> m_LevelDisplay;
    std::unique_ptr<SettingsButton> m_SettingsButton;
    std::unique_ptr<::Gameplay::UserInterface::EventCounterDisplay> m_EventCounterDisplay;
    Utilities::EntityProvider<IHudElement> m_HudElementProvider;
};

}  // namespace Quillon::Services::UserInterface
