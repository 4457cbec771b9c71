#pragma once

#include "framework/popups/Popup.h"
#include "game/user_interface/event_popup/EventPopupView.h"

namespace Gameplay::UserInterface {

class IEventPopupPresenter;

// The popup where the player answers an event; the level sets it up with the event before it opens.
class EventPopup final : public Quillon::Popups::Popup<EventPopupView> {
  public:
    // Null until the popup service has initialised the popup.
    IEventPopupPresenter* Presenter() const { return m_Presenter; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<EventPopupView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override;

  private:
    IEventPopupPresenter* m_Presenter = nullptr;
};

}  // namespace Gameplay::UserInterface
