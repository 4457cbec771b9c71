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
//
// The file must be a regular one (or not exist yet): a FIFO or a device is refused when it is opened, so
// that nothing can stall the start. A line that cannot be written (a full disk) is said once in the log,
// the file is closed, and Failed() answers true from then on: the run did not do what it was asked.
class Trace {
  public:
    using Value = std::variant<std::string, long long, double, bool>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    // Opens (truncates) the trace file; false, with the reason, when it cannot be written.
    static bool Open(const std::string& path, std::string* reason = nullptr);
    static void Close();
    static bool IsOpen();
    // Whether a line could not be written since the file was opened.
    static bool Failed();

    static void Record(const std::string& kind, const Fields& fields);

    using Listener = std::function<void(const std::string& kind, const Fields& fields)>;
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Closes the file and drops every listener, as a fresh process has it.
    static void Reset();
};

}  // namespace Engine
