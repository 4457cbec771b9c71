/*
 * Reads timed taps from text and delivers them in time order. The constructor sorts the list, and
 * Update walks it with m_next, which never goes back, so a tap that hits nothing is not tried
 * again.
 */
#include "app/TapScript.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/ui/EventSystem.h"

namespace App {

TapScript::TapScript(std::vector<ScriptedTap> taps) : m_taps(std::move(taps)) {
    // The stable sort keeps taps with equal times in the order given.
    std::stable_sort(m_taps.begin(), m_taps.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
}

bool TapScript::ReadFile(const std::string& file, std::vector<ScriptedTap>& taps) {
    // Read whole and checked first: a FIFO would block the start, /dev/zero would never end.
    std::string reason;
    const std::optional<std::string> text = Engine::RegularFile::Read(file, MaxBytes, reason);
    if (!text) {
        Engine::Log::Error("Tap script " + file + " cannot be read (" + reason + ")");
        return false;
    }
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut is made at the first '#', so a path cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        double at = 0.0;
        if (!(fields >> at)) {
            // Blank and comment lines are skipped but still counted, which keeps the reported line
            // number right.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            Engine::Log::Error("Tap script " + file + ":" + std::to_string(number) +
                               ": expected 'SECONDS PATH'");
            return false;
        }
        std::string path;
        // Taking the rest of the line keeps spaces inside a path: "2.5 Canvas/Play Button # go"
        // gives 2.5 and "Canvas/Play Button".
        std::getline(fields >> std::ws, path);
        while (!path.empty() && (path.back() == '\r' || path.back() == ' ')) path.pop_back();
        if (path.empty()) {
            Engine::Log::Error("Tap script " + file + ":" + std::to_string(number) +
                               ": expected 'SECONDS PATH'");
            return false;
        }
        taps.push_back({path, at});
    }
    return true;
}

void TapScript::Update(double now, Engine::EventSystem& events) {
    while (m_next < m_taps.size() && m_taps[m_next].at <= now + 1e-9) events.TapPath(m_taps[m_next++].path);
}

}  // namespace App
