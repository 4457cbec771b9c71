#pragma once

#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings by key, kept in one JSON file with a checksum
// of its values (PreferenceFile has the format). A key holds one value of one type; setting it with another
// type replaces it, and a getter of another type answers its default (said once per key).
//
// Every set (and delete) is written through at once and atomically: the whole store goes to a temporary
// file beside the target, is flushed to disk, then renamed over the target; the file it replaces is kept
// as "<file>.bak". A crash at any moment leaves either the old file or the new one, never a torn one; a
// stale temporary file is ignored and replaced.
//
// When the path is a link (or a chain of links), the file it points to is the one read and replaced; the
// link stays. The replacement keeps the file's permissions. Only a regular file is read; anything else (a
// FIFO, a device, a folder) is refused at once with one line and the store is memory only.
//
// Nothing the player earned is silently overwritten. Within a file that reads, one value the store cannot
// take (a wrong type, a number out of range, bytes that are not UTF-8, a duplicate key or section, an
// unknown section) loses only itself: one log line names it and every other key loads. A file that is not
// one JSON object, or whose checksum does not match, is renamed aside ("prefs.json.corrupt-1", the next
// free number) and its backup loads instead, with one line; when the backup is unusable too, what the
// damaged file still holds is kept, and when it holds nothing readable the store starts empty. A file
// written before checksums existed loads as it reads. When the file cannot be moved aside or read, the
// store keeps its values in memory only and leaves the file alone. A read-only file is read, reported
// once, and never replaced; a file that cannot be written is logged once and the values stay in memory (a
// later write that succeeds writes them all). Opened with an empty path (or never opened) the store is
// memory only. Main thread only.
//
// A set is refused with one log line, and changes nothing, when its key or its text is not valid UTF-8 or
// its float is not finite: the file could not hold it as it is. Every other set records a `prefs` trace
// line {key, value} once it has been written.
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

    // Sets made while a Batch lives reach the file together, in one write, when the outermost Batch ends:
    // values that belong together (a level and its reward) are never found on disk one without the other.
    // Getters see each set at once; the sets' trace lines follow the write, as every set's line does.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace Engine
