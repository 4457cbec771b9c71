#pragma once

#include <typeinfo>

#include "framework/services/user_interface/IHudElement.h"

namespace Quillon::Services::UserInterface {

// The HUD's elements by exact class: LevelDisplay, SettingsButton and the game's EventCounterDisplay.
class IHudService {
  public:
    virtual ~IHudService() = default;

    // The element of class T, or null; a miss is logged by the element table.
    template <class T>
    T* GetElement() const {
        return dynamic_cast<T*>(find(typeid(T)));
    }

  protected:
    virtual IHudElement* find(const std::type_info& type) const = 0;
};

}  // namespace Quillon::Services::UserInterface
