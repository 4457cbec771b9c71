#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Quillon::Extensions {

// Null-safe binding of click listeners: with no button, or no action, nothing happens. A listener is
// an (object, member function) pair, removed by naming the same pair, or a function, removed by the
// token Set returned for it (0 when nothing was added).
class ButtonExtension {
  public:
    template <class T>
    static void Set(Engine::Button* button, T* object, void (T::*method)()) {
        if (button && object && method) button->onClick.Add(*object, method);
    }
    template <class T>
    static void Remove(Engine::Button* button, T* object, void (T::*method)()) {
        if (button && object && method) button->onClick.Remove(*object, method);
    }

    static Engine::Event<>::Token Set(Engine::Button* button, std::function<void()> action) {
        if (!button || !action) return 0;
        return button->onClick.Add(std::move(action));
    }
    static void Remove(Engine::Button* button, Engine::Event<>::Token action) {
        if (button && action != 0) button->onClick.Remove(action);
    }
};

}  // namespace Quillon::Extensions
