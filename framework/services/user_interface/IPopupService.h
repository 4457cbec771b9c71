#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>

#include "framework/popups/PopupBase.h"

namespace Quillon::Services::UserInterface {

// Opens and closes the scene's popups, each found by its exact class T. A class the scene lacks is
// reported by the popup table ("Entity of type {0} doesn't exist!") and the call then does nothing.
// Every popup opened is remembered, once, in the order of its first opening, for CloseOpened.
class IPopupService {
  public:
    virtual ~IPopupService() = default;

    template <class T>
    void Open() {
        if (T* popup = Peek<T>()) open(*popup);
    }

    // Runs `action` with the popup first, so it can set the popup's data before the popup fills and
    // shows its view; with no such popup the action is not run.
    template <class T>
    void OpenWithAction(const std::type_identity_t<std::function<void(T&)>>& action) {
        T* popup = Peek<T>();
        if (!popup) return;
        if (action) action(*popup);
        open(*popup);
    }

    template <class T>
    T* Peek() const {
        static_assert(std::is_base_of_v<Popups::PopupBase, T>, "popups derive PopupBase");
        return dynamic_cast<T*>(find(typeid(T)));
    }

    // Leaves the list of opened popups as it is.
    template <class T>
    void Close(bool instantly) {
        if (T* popup = Peek<T>()) popup->Close(instantly);
    }

    // Closes every popup ever opened, in the order of first opening; closing a closed one changes nothing.
    virtual void CloseOpened(bool instantly) = 0;

  protected:
    // The popup of exactly this class, or null (logged).
    virtual Popups::PopupBase* find(const std::type_info& type) const = 0;
    // Remembers the popup as opened, then opens it.
    virtual void open(Popups::PopupBase& popup) = 0;
};

}  // namespace Quillon::Services::UserInterface
