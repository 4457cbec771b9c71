// Fuzzes the event graphs in play: the input is a list of edits to the shipped event files
// (Assets/Events/*.json), which the game then loads through its own content loader and plays headless
// under the autoplayer for some seconds of game time, as `wedding --headless --autoplay` would. Whatever
// the edits, the run must end without a crash, a hang, a leak or undefined behaviour.
//
// The input: five bytes of run settings (the level to start at, the autoplay policy, the seconds of play,
// two bytes of seed), then edits until the bytes run out. An edit names a file and an asset of it, walks
// down into the asset's fields (one byte a step), and changes what it reaches: a number, a text or a
// reference taken from the shipped content, a literal, a removal, an added entry, a copy of another
// asset's part, another outcome or event type; or the rest of the input replaces the asset's text as it
// stands, so the loader also sees JSON that does not read. One more edit puts an event on the pool's
// debug list, which serves it ahead of the day's own order, so that any event can be reached within the
// seconds of play.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kEventFiles[] = {"EventPool.json", "WeddingCore.json", "WeddingPreparation.json",
                                   "WeddingCelebration.json", "WeddingUnlocked.json"};
constexpr std::size_t kFileCount = std::size(kEventFiles);

// The content is copied there once, the event files are rewritten for every input.
const fs::path& root() {
    static const fs::path path = Fuzz::ScratchFolder("graph");
    return path;
}
fs::path contentDir() {
    return root() / "content";
}
fs::path eventsDir() {
    return contentDir() / "Assets" / "Events";
}

// The shipped event files, and everything their values draw from.
struct Shipped {
    std::array<json, kFileCount> files;  // each {"assets": [...]}
    std::vector<std::string> texts;      // every text value: ids, enumeration names, authored texts
    std::vector<std::string> keys;       // every object key
    std::vector<std::string> types;      // every asset type
    std::vector<std::string> events;     // the id of every event
};

void collect(const json& value, std::set<std::string>& texts, std::set<std::string>& keys) {
    if (value.is_string()) texts.insert(value.get<std::string>());
    if (value.is_object())
        for (const auto& [key, child] : value.items()) {
            keys.insert(key);
            collect(child, texts, keys);
        }
    if (value.is_array())
        for (const json& child : value) collect(child, texts, keys);
}

Shipped& shipped() {
    static Shipped s = [] {
        Shipped out;
        std::set<std::string> texts, keys, types;
        for (std::size_t i = 0; i < kFileCount; ++i) {
            std::ifstream in(fs::path(WEDDING_SOURCE_CONTENT_DIR) / "Assets" / "Events" / kEventFiles[i]);
            out.files[i] = json::parse(in);
            collect(out.files[i], texts, keys);
            for (const json& asset : out.files[i]["assets"]) {
                types.insert(asset.value("type", ""));
                if (asset.value("type", "") == "Event") out.events.push_back(asset.value("id", ""));
            }
        }
        out.texts.assign(texts.begin(), texts.end());
        out.keys.assign(keys.begin(), keys.end());
        out.types.assign(types.begin(), types.end());
        return out;
    }();
    return s;
}

// The input, read a byte or a number at a time; zeros once it runs out.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_at >= m_size; }
    std::uint8_t Byte() { return Empty() ? 0 : m_data[m_at++]; }
    // A number below n, from one byte when n is at most 256, else from two.
    std::size_t Below(std::size_t n) {
        if (n == 0) return 0;
        std::size_t wide = Byte();
        if (n > 256) wide = (wide << 8) | Byte();
        return wide % n;
    }
    std::string_view Rest() {
        std::string_view rest(reinterpret_cast<const char*>(m_data) + m_at, m_size - std::min(m_at, m_size));
        m_at = m_size;
        return rest;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Numbers a field may not expect: bounds of the int and float the loader reads into, signs, fractions.
const double kNumbers[] = {
    -1,           0,    1,     2,      3,   5,    10,   44,   100, 600, 1e6, -2147483648.0, 2147483647.0,
    4294967296.0, 1e30, -1e30, 3.5e38, 0.5, -0.5, -100, 1e-30};

json literal(std::uint8_t pick) {
    switch (pick % 7) {
        case 0:
            return true;
        case 1:
            return false;
        case 2:
            return nullptr;
        case 3:
            return "";
        case 4:
            return json::array();
        case 5:
            return json::object();
        default:
            return json::array({""});
    }
}

// Walks from `node` into its members, one byte a step: a zero byte, or a value that holds nothing to go
// into, stops. Answers the value reached and its parent (null at the start).
json* walk(json& node, Bytes& bytes, json*& parent) {
    json* at = &node;
    parent = nullptr;
    for (int step = 0; step < 6; ++step) {
        if (!(at->is_object() || at->is_array()) || at->empty()) break;
        const std::uint8_t b = bytes.Byte();
        if (b == 0) break;
        parent = at;
        if (at->is_object()) {
            auto it = at->begin();
            std::advance(it, static_cast<std::ptrdiff_t>((b - 1u) % at->size()));
            at = &it.value();
        } else {
            at = &(*at)[(b - 1u) % at->size()];
        }
    }
    return at;
}

void erase(json& parent, const json* child) {
    if (parent.is_object()) {
        for (auto it = parent.begin(); it != parent.end(); ++it)
            if (&it.value() == child) {
                parent.erase(it);
                return;
            }
    } else if (parent.is_array()) {
        for (std::size_t i = 0; i < parent.size(); ++i)
            if (&parent[i] == child) {
                parent.erase(i);
                return;
            }
    }
}

// The edited files' text. An asset given raw text is written as that text, whether or not it reads.
struct Edited {
    std::array<json, kFileCount> files;
    std::size_t rawFile = kFileCount;
    std::size_t rawAsset = 0;
    std::string rawText;
};

void applyEdits(Bytes& bytes, Edited& edited) {
    const Shipped& from = shipped();
    while (!bytes.Empty()) {
        const std::uint8_t op = bytes.Byte() % 10;
        if (op == 9) {  // the pool's debug list serves this event (too): any event can come first
            for (json& asset : edited.files[0]["assets"])
                if (asset.is_object() && asset["type"] == "EventPool" && asset["debugEvents"].is_array())
                    asset["debugEvents"].push_back(from.events[bytes.Below(from.events.size())]);
            continue;
        }
        const std::size_t fileIndex = bytes.Below(kFileCount);
        json& assets = edited.files[fileIndex]["assets"];
        if (!assets.is_array() || assets.empty()) continue;
        const std::size_t assetIndex = bytes.Below(assets.size());
        json& asset = assets[assetIndex];
        json* parent = nullptr;
        json* target = walk(asset, bytes, parent);
        switch (op) {
            case 0:
                *target = kNumbers[bytes.Byte() % std::size(kNumbers)];
                break;
            case 1:
                *target = static_cast<int>(bytes.Below(65536)) - 32768;
                break;
            case 2:
                *target = from.texts[bytes.Below(from.texts.size())];
                break;
            case 3:
                *target = literal(bytes.Byte());
                break;
            case 4:
                if (parent)
                    erase(*parent, target);
                else
                    assets.erase(assetIndex);  // the whole asset goes
                break;
            case 5:
                if (target->is_array())
                    target->push_back(target->empty() ? json(from.texts[bytes.Below(from.texts.size())])
                                                      : json((*target)[bytes.Below(target->size())]));
                else if (target->is_object())
                    (*target)[from.keys[bytes.Below(from.keys.size())]] =
                        kNumbers[bytes.Byte() % std::size(kNumbers)];
                break;
            case 6: {  // a part of another asset, anywhere in the shipped files
                const json& other = from.files[bytes.Below(kFileCount)]["assets"];
                json copy = other[bytes.Below(other.size())];
                json* copyParent = nullptr;
                *target = *walk(copy, bytes, copyParent);
                break;
            }
            case 7:
                if (asset.is_object()) asset["type"] = from.types[bytes.Below(from.types.size())];
                break;
            case 8:  // the rest of the input is this asset's text
                edited.rawFile = fileIndex;
                edited.rawAsset = assetIndex;
                edited.rawText = std::string(bytes.Rest());
                return;
        }
    }
}

void writeFiles(const Edited& edited) {
    for (std::size_t f = 0; f < kFileCount; ++f) {
        std::ofstream out(eventsDir() / kEventFiles[f], std::ios::binary | std::ios::trunc);
        const json& file = edited.files[f];
        if (f != edited.rawFile || !file.contains("assets") || !file["assets"].is_array()) {
            out << file.dump(1);
            continue;
        }
        out << "{\"assets\": [\n";
        const json& assets = file["assets"];
        for (std::size_t i = 0; i < assets.size(); ++i)
            out << (i ? ",\n" : "") << (i == edited.rawAsset ? edited.rawText : assets[i].dump(1));
        out << "\n]}\n";
    }
}

void removePreferences() {
    std::error_code ec;
    for (const char* name : {"prefs.json", "prefs.json.bak", "prefs.json.tmp"}) fs::remove(root() / name, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::error_code ec;
    fs::remove_all(root(), ec);
    fs::create_directories(root());
    fs::copy(WEDDING_SOURCE_CONTENT_DIR, contentDir(), fs::copy_options::recursive);
    shipped();
    // The navigation mesh is built for the first input and kept for the others, beside the content.
    ::setenv("XDG_CACHE_HOME", (root() / "cache").c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    App::Options options;
    options.headless = true;
    options.autoplay = true;
    options.contentDir = contentDir().string();
    options.prefsFile = (root() / "prefs.json").string();
    options.startLevel = 1 + bytes.Byte() % 7;  // the seventh is past the last authored level
    options.autoplayPolicy = static_cast<App::AutoplayPolicy>(bytes.Byte() % 5);
    options.seconds = 5.0 + bytes.Byte() % 36;
    options.seed = bytes.Below(65536);

    Edited edited;
    edited.files = shipped().files;
    try {
        applyEdits(bytes, edited);
        writeFiles(edited);
    } catch (const json::exception&) {
        return 0;  // an edit this harness cannot make; the game has not run
    }

    removePreferences();
    Engine::ResetGlobalState();
    App::Run(options);
    Engine::ResetGlobalState();
    Engine::Log::Clear();
    return 0;
}
