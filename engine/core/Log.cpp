/*
 * Keeps lines, sinks and the id counter in one function-local static, so logging works even while
 * other files' statics initialise. LogCapture is an ordinary sink, added on construction and
 * removed by id on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {

namespace {
struct LogState {
    std::vector<std::string> lines;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Error(const std::string& message) {
    LogState& s = state();
    s.lines.push_back(message);
    if (s.sinks.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    auto sinks = s.sinks;  // a sink may remove itself
    // Looping over the copy means a sink removed meanwhile still gets this message, and one added
    // meanwhile waits for the next.
    for (auto& [id, sink] : sinks) sink(message);
}

int Log::AddSink(Sink sink) {
    LogState& s = state();
    // Ids start at 1 and are not reused, so a stale id cannot remove a newer sink.
    s.sinks.emplace_back(++s.nextId, std::move(sink));
    return s.nextId;
}

void Log::RemoveSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

const std::vector<std::string>& Log::Lines() {
    return state().lines;
}
void Log::Clear() {
    state().lines.clear();
}

// The sink captures this object's address, so it must be removed before the object goes.
LogCapture::LogCapture()
    : m_sink(Log::AddSink([this](const std::string& line) { m_lines.push_back(line); })) {}
LogCapture::~LogCapture() {
    Log::RemoveSink(m_sink);
}

}  // namespace Engine
