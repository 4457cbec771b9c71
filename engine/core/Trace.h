#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// A record of what the running game did, one JSON object per line, each with the game second `t` and a
// `kind`, plus the kind's own fields. Listeners hear every record, file or not (tests and benchmarks
// follow a run that way); with no file and no listener recording costs nothing.
class Trace {
  public:
    using Value = std::variant<std::string, long long, double, bool>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    // Opens (truncates) the trace file; false when it cannot be written.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen();

    static void Record(const std::string& kind, const Fields& fields);

    using Listener = std::function<void(const std::string& kind, const Fields& fields)>;
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Closes the file and drops every listener, as a fresh process has it.
    static void Reset();
};

}  // namespace Engine
