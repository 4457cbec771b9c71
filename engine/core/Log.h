#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The error log: one line per message. Every line is kept in memory (tests and the trace read them) and
// handed to each sink; with no sink added, lines go to standard error.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    static void Error(const std::string& message);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static const std::vector<std::string>& Lines();
    static void Clear();
};

// Collects the log lines written during its lifetime and keeps them off standard error (for tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Empty() const { return m_lines.empty(); }
    void Clear() { m_lines.clear(); }

  private:
    int m_sink;
    std::vector<std::string> m_lines;
};

}  // namespace Engine
