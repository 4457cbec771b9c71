/*
 * Hands each record to the listeners first and then, if a file is open, writes it as one JSON
 * line. File and listeners are independent: Close leaves the listeners in place.
 */
#include "engine/core/Trace.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Time.h"

namespace Engine {

namespace {
std::unique_ptr<std::ofstream>& file() {
    static std::unique_ptr<std::ofstream> f;
    return f;
}
struct ListenerEntry {
    int id;
    Trace::Listener listener;
};
std::vector<ListenerEntry>& listeners() {
    static std::vector<ListenerEntry> l;
    return l;
}
}  // namespace

int Trace::AddListener(Listener listener) {
    // The counter survives Reset, so an id from before it cannot remove a listener added later.
    static int nextId = 0;
    listeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void Trace::RemoveListener(int id) {
    std::erase_if(listeners(), [id](const ListenerEntry& e) { return e.id == id; });
}

bool Trace::Open(const std::string& path) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::trunc);
    // A failed open returns before the current file is replaced, so recording goes on there.
    if (!*f) return false;
    file() = std::move(f);
    return true;
}

void Trace::Close() {
    file().reset();
}
void Trace::Reset() {
    Close();
    listeners().clear();
}

bool Trace::IsOpen() {
    return file() != nullptr;
}

void Trace::Record(const std::string& kind, const Fields& fields) {
    if (!listeners().empty()) {
        auto current = listeners();  // a listener may remove itself
        // A listener removed by an earlier one in this loop still hears the current record.
        for (auto& entry : current) entry.listener(kind, fields);
    }
    auto& f = file();
    if (!f) return;
    nlohmann::json line;
    // Rounded to milliseconds: 1.23456 is written as 1.235.
    line["t"] = std::round(Time::time() * 1000.0) / 1000.0;
    line["kind"] = kind;
    // A field named "t" or "kind" would replace the value set above, and a repeated name keeps its
    // last value.
    for (const auto& field : fields)
        std::visit([&line, &field](const auto& v) { line[field.first] = v; }, field.second);
    *f << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed line by line, so finished records survive a crash of the process.
    f->flush();
}

}  // namespace Engine
