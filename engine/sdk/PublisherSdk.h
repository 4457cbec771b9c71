#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RecentEntries.h"

namespace Engine {

// The stand-in for the publisher's SDK: initialisation with a ready report, and level notices. Nothing
// leaves the process; the latest calls are kept (Calls) and every call is traced as `sdk` {call, level}.
//
// The ready report never arrives inside Initialize: the frame loop advances the SDK (Advance, phase 5)
// and, once the frames since Initialize add up to ReadyDelay seconds of unscaled time (the frame that
// called Initialize counts), calls every ready listener on the main thread. A delay of 0 reports at the
// first advance. The report comes once; a second Initialize
// is recorded but changes nothing. A listener added after the report is not called.
class PublisherSdk {
  public:
    static constexpr float DefaultReadyDelay = 0.5f;

    struct Call {
        std::string call;        // "initialize", "ready", "levelStarted", "levelCompleted", "levelFailed"
        std::int64_t level = 0;  // level notices only
        int levelType = 0;
        std::string customText;
        double time = 0.0;  // unscaled seconds
    };

    static void AddReadyListener(std::function<void()> listener);
    static void Initialize();
    static bool IsInitialized();
    static bool IsReady();

    // Level notices. A callback, when given, is called at once: the stand-in has nothing to wait for.
    static void LevelStarted(int levelType, std::int64_t level, const std::function<void()>& callback = {},
                             const std::string& customText = "");
    static void LevelCompleted(int levelType, std::int64_t level, const std::function<void()>& callback = {},
                               const std::string& customText = "");
    static void LevelFailed(int levelType, std::int64_t level, const std::function<void()>& callback = {},
                            const std::string& customText = "");

    static void SetReadyDelay(float seconds);
    static float ReadyDelay();

    // Frame loop only.
    static void Advance(float unscaledDeltaTime);

    static const RecentEntries<Call>& Calls();
    // Tests: calls every ready listener once more, as a misbehaving SDK might.
    static void ReportReadyAgain();
    // Tests: forgets listeners, calls and state; the delay goes back to its default.
    static void Reset();
};

}  // namespace Engine
