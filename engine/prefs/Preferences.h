#pragma once

#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings by key, kept in one JSON file
//     {"ints": {"CurrentLevel": 2}, "floats": {}, "strings": {}}
// A key holds one value of one type; setting it with another type replaces it, and a getter of another
// type answers its default.
//
// Every set (and delete) is written through at once and atomically: the whole store goes to a temporary
// file beside the target, is flushed to disk, then renamed over the target. A crash at any moment leaves
// either the old file or the new one, never a torn one; a stale temporary file is ignored and replaced.
//
// When the path is a link (or a chain of links), the file it points to is the one read and replaced; the
// link stays. The replacement keeps the file's permissions.
//
// Nothing the player earned is silently overwritten. One value the store cannot take (a wrong type, an int
// or a float out of range, a key in two sections, an unknown section) loses only itself: one log line
// names it and every other key loads. A file that is not a JSON object at all is renamed aside
// ("prefs.json.corrupt-1", the next free number), logged once, and the store starts empty. When the file
// cannot be moved aside or read, the store keeps its values in memory only and leaves the file alone. A
// read-only file is read, reported once, and never replaced; a file that cannot be written is logged once
// and the values stay in memory (a later write that succeeds writes them all). Opened with an empty path
// (or never opened) the store is memory only. Main thread only.
//
// A set is refused with one log line, and changes nothing, when its key or its text is not valid UTF-8 or
// its float is not finite: the file could not hold it as it is. Every other set records a `prefs` trace
// line {key, value}.
class Preferences {
  public:
    // Loads the file (absent: an empty store; its folder is created by the first write). False when the
    // store could not take the file on (memory only from then on); a corrupt file moved aside opens (true).
    static bool Open(const std::string& path);
    // Forgets every value and the file; the store is memory only until the next Open.
    static void Close();
    // The file written through to; empty when memory only.
    static const std::string& Path();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace Engine
