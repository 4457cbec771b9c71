#pragma once

#include <vector>

namespace Quillon::Popups {
class PopupBase;
}

namespace Quillon::Services::UserInterface {

// Every popup of the scene, in hierarchy order.
class IPopupComponentProvider {
  public:
    virtual ~IPopupComponentProvider() = default;

    virtual const std::vector<Popups::PopupBase*>& Popups() const = 0;
};

}  // namespace Quillon::Services::UserInterface
