#pragma once

#include <functional>
#include <vector>

#include "engine/core/RecentEntries.h"

namespace Engine {

// The device vibration. This build has no device to shake: the latest requests are kept (the unscaled second
// each came at) and each is handed to the backend hook when one is installed.
class Vibration {
  public:
    static void Vibrate();

    // The unscaled seconds of the latest requests since the last Reset.
    static const RecentEntries<double>& Requests();
    // A backend that really vibrates; empty means none.
    static void SetBackend(std::function<void()> backend);
    // Tests: forgets the requests and the backend.
    static void Reset();
};

}  // namespace Engine
