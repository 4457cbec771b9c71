#pragma once

#include <functional>
#include <vector>

namespace Engine {

// The device vibration. This build has no device to shake: each request is kept (the unscaled second it
// came at) and handed to the backend hook when one is installed.
class Vibration {
  public:
    static void Vibrate();

    // The unscaled seconds of every request since the last Reset.
    static const std::vector<double>& Requests();
    // A backend that really vibrates; empty means none.
    static void SetBackend(std::function<void()> backend);
    // Tests: forgets the requests and the backend.
    static void Reset();
};

}  // namespace Engine
