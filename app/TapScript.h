#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/Options.h"

namespace Engine {
class EventSystem;
}

namespace App {

// Timed taps by object path, for tests and reproductions. Each tap goes through the UI event system at
// the first frame whose game time has reached its second, exactly as a finger would: a tap on a hidden,
// covered or not-yet-interactable button does nothing.
class TapScript {
  public:
    explicit TapScript(std::vector<ScriptedTap> taps);

    // The largest tap script read: /dev/zero or an endless file must not fill the memory.
    static constexpr std::size_t MaxBytes = 4u << 20;
    // Reads "SECONDS PATH" lines ('#' starts a comment; the path is the rest of the line). False, with one
    // log line naming the file and line, when the file cannot be read (not a regular file, larger than
    // MaxBytes) or a line is malformed.
    static bool ReadFile(const std::string& file, std::vector<ScriptedTap>& taps);

    // Delivers the taps that are due.
    void Update(double now, Engine::EventSystem& events);
    bool Finished() const { return m_next >= m_taps.size(); }

  private:
    std::vector<ScriptedTap> m_taps;
    std::size_t m_next = 0;
};

}  // namespace App
