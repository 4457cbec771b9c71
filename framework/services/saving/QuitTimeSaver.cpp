/*
 * Writes the wall clock as a whole number of microseconds and later subtracts it from the current
 * time to get the span in seconds.
 */
#include "framework/services/saving/QuitTimeSaver.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"

namespace Quillon::Services::Savings {

namespace {
using Micros = std::chrono::microseconds;
}  // namespace

QuitTimeSaver::QuitTimeSaver(IBaseDataSaver& dataSaver, std::string saveId, WallClock now)
    : m_DataSaver(dataSaver), m_SaveId(std::move(saveId)), m_now(std::move(now)) {}

void QuitTimeSaver::Save() {
    const auto now = std::chrono::duration_cast<Micros>(m_now().time_since_epoch()).count();
    m_DataSaver.SetString(m_SaveId, std::to_string(now));
}

bool QuitTimeSaver::TryGetPastTime(float& pastSeconds) {
    pastSeconds = 0.0f;
    std::string text;
    if (!m_DataSaver.TryGetString(m_SaveId, text)) return false;
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // Parsing stops at the first non-digit without an error, so "12x" would pass as 12 if the end
    // weren't checked too.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Error("Quit time " + m_SaveId + " can't be read: '" + text + "'");
        return false;
    }
    const auto now = std::chrono::duration_cast<Micros>(m_now().time_since_epoch()).count();
    double seconds = static_cast<double>(now - stored) / 1e6;
    // Only spans above a day are replaced: 90,000 s becomes 86,399, while exactly 86,400 s gives a
    // ratio of 1.0 and stays.
    if (seconds / 86'400.0 > 1.0) seconds = 86'399.0;
    pastSeconds = static_cast<float>(seconds);
    return true;
}

}  // namespace Quillon::Services::Savings
