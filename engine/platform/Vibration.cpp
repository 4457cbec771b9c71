/*
 * Keeps the request times and the optional backend in one shared state, which Reset replaces
 * whole.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Time.h"

namespace Engine {

namespace {
struct VibrationState {
    RecentEntries<double> requests;
    std::function<void()> backend;
};
VibrationState& state() {
    static VibrationState s;
    return s;
}
}  // namespace

void Vibration::Vibrate() {
    VibrationState& s = state();
    // Recorded before the backend runs, so a backend that reads Requests() finds its own request
    // there.
    s.requests.push_back(Time::unscaledTime());
    if (s.backend) s.backend();
}

const RecentEntries<double>& Vibration::Requests() {
    return state().requests;
}
void Vibration::SetBackend(std::function<void()> backend) {
    state().backend = std::move(backend);
}
void Vibration::Reset() {
    state() = VibrationState{};
}

}  // namespace Engine
