/*
 * Keeps the whole SDK in one process-wide state that the static methods read and change.
 * Initialize opens the wait, Advance adds frame time to it and, once the delay is reached, reports
 * ready to the listeners. Each notice passes through record(), which stamps, traces and stores it
 * before any callback runs.
 */
#include "engine/sdk/PublisherSdk.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace Engine {

namespace {

struct SdkState {
    std::vector<std::function<void()>> listeners;
    RecentEntries<PublisherSdk::Call> calls;
    float readyDelay = PublisherSdk::DefaultReadyDelay;
    bool initialized = false;
    bool ready = false;
    double waited = 0.0;
};

// Built on first use, so callers need no set-up order.
SdkState& state() {
    static SdkState s;
    return s;
}

PublisherSdk::Call named(const char* name) {
    PublisherSdk::Call call;
    call.call = name;
    return call;
}

void record(PublisherSdk::Call call) {
    call.time = Time::unscaledTime();
    // True only when the name begins with "level"; other calls are traced without a level number.
    if (call.call.rfind("level", 0) == 0) {
        Trace::Record("sdk", {{"call", call.call}, {"level", static_cast<long long>(call.level)}});
    } else {
        Trace::Record("sdk", {{"call", call.call}});
    }
    // Comes last because the move empties the call that the trace reads.
    state().calls.push_back(std::move(call));
}

void reportReady() {
    record(named("ready"));
    // A listener may add listeners; only those present when the report began are called.
    const auto listeners = state().listeners;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void levelNotice(const char* name, int levelType, std::int64_t level, const std::function<void()>& callback,
                 const std::string& customText) {
    PublisherSdk::Call call = named(name);
    call.level = level;
    call.levelType = levelType;
    call.customText = customText;
    record(std::move(call));
    // An empty std::function throws when called, hence the test.
    if (callback) callback();
}

}  // namespace

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
    state().listeners.push_back(std::move(listener));
}

void PublisherSdk::Initialize() {
    SdkState& s = state();
    // Recorded before the check, so repeated calls show up in Calls() without restarting the wait.
    record(named("initialize"));
    if (s.initialized) return;
    s.initialized = true;
    s.waited = 0.0;
}

bool PublisherSdk::IsInitialized() {
    return state().initialized;
}
bool PublisherSdk::IsReady() {
    return state().ready;
}

void PublisherSdk::LevelStarted(int levelType, std::int64_t level, const std::function<void()>& callback,
                                const std::string& customText) {
    levelNotice("levelStarted", levelType, level, callback, customText);
}

void PublisherSdk::LevelCompleted(int levelType, std::int64_t level, const std::function<void()>& callback,
                                  const std::string& customText) {
    levelNotice("levelCompleted", levelType, level, callback, customText);
}

void PublisherSdk::LevelFailed(int levelType, std::int64_t level, const std::function<void()>& callback,
                               const std::string& customText) {
    levelNotice("levelFailed", levelType, level, callback, customText);
}

void PublisherSdk::SetReadyDelay(float seconds) {
    // A negative delay becomes 0. Advance reads the delay each time, so a change during the wait
    // takes effect, while one after the report does not.
    state().readyDelay = std::max(0.0f, seconds);
}
float PublisherSdk::ReadyDelay() {
    return state().readyDelay;
}

void PublisherSdk::Advance(float unscaledDeltaTime) {
    SdkState& s = state();
    if (!s.initialized || s.ready) return;
    s.waited += unscaledDeltaTime;
    // The margin absorbs float rounding: 25 steps of 0.02f add up to slightly less than 0.5 and
    // must still count as half a second.
    if (s.waited + 1e-6 < s.readyDelay) return;
    // Set before the listeners run, so they see IsReady() as true and a nested Advance cannot
    // report again.
    s.ready = true;
    reportReady();
}

const RecentEntries<PublisherSdk::Call>& PublisherSdk::Calls() {
    return state().calls;
}

void PublisherSdk::ReportReadyAgain() {
    // Skips the checks in Advance: it works before initialisation too, records another "ready" and
    // leaves IsReady() as it was.
    reportReady();
}

void PublisherSdk::Reset() {
    // Assigns into the same object, so a reference obtained from Calls() stays valid and then
    // shows the cleared list.
    state() = SdkState{};
}

}  // namespace Engine
