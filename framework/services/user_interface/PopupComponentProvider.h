#pragma once

#include "engine/scene/Component.h"
#include "framework/services/user_interface/IPopupComponentProvider.h"

namespace Quillon::Services::UserInterface {

// Every popup among its descendants, inactive ones included, in hierarchy order, found when the scene is
// built.
class PopupComponentProvider final : public Engine::Component, public IPopupComponentProvider {
  public:
    const std::vector<Popups::PopupBase*>& Popups() const override { return m_Popups; }

    void OnValidate() override;

  private:
    std::vector<Popups::PopupBase*> m_Popups;
};

}  // namespace Quillon::Services::UserInterface
