#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Testing {

// One run of the game executable: its exit status and what it wrote to standard error.
struct GameRun {
    int status = -1;
    std::string errors;
};

// Runs the built executable with the arguments (no shell involved) and waits for it. `environment` holds
// NAME=VALUE settings added to the test's own environment for this run (replacing a variable of that name).
GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
// The same for another copy of the executable, at `executable`.
GameRun RunExecutable(const std::string& executable, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {});
// RunGame, but the process is killed with SIGKILL after that many milliseconds of real time unless it
// ended before (its status is then 128 + 9).
GameRun RunGameKilledAfter(const std::vector<std::string>& arguments, int milliseconds,
                           const std::vector<std::string>& environment = {});

// The same, but the process is killed with SIGKILL as soon as its trace file (named among the arguments)
// holds a line containing `text`, unless it ended before.
GameRun RunGameKilledWhenTraced(const std::vector<std::string>& arguments, const std::string& traceFile,
                                const std::string& text);

// One line of a trace file: its kind and its fields as JSON text, plus a lookup of string/number fields.
struct TraceLine {
    double t = 0.0;
    std::string kind;
    std::string json;
    std::string Get(const std::string& field) const;
};

std::vector<TraceLine> ReadTrace(const std::string& file);
// The lines of one kind, optionally with one field equal to a value.
std::vector<TraceLine> Lines(const std::vector<TraceLine>& trace, const std::string& kind,
                             const std::string& field = "", const std::string& value = "");

// An int the preference file holds under `key`, or nothing when the file or the key is absent.
std::optional<int> StoredInt(const std::string& prefsFile, const std::string& key);

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

// Copies the shipped content folder into `destination`.
void CopyShippedContent(const std::string& destination);

}  // namespace Testing
