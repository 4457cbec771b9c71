#include "engine/core/Trace.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace Engine {

namespace {
std::unique_ptr<std::ofstream>& file() {
    static std::unique_ptr<std::ofstream> f;
    return f;
}
}  // namespace

bool Trace::Open(const std::string& path) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*f) return false;
    file() = std::move(f);
    return true;
}

void Trace::Close() { file().reset(); }
bool Trace::IsOpen() { return file() != nullptr; }

void Trace::Record(const std::string& kind, const Fields& fields) {
    auto& f = file();
    if (!f) return;
    nlohmann::json line;
    line["t"] = std::round(Time::time() * 1000.0) / 1000.0;
    line["kind"] = kind;
    for (const auto& [key, value] : fields) std::visit([&](const auto& v) { line[key] = v; }, value);
    *f << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    f->flush();
}

}  // namespace Engine
