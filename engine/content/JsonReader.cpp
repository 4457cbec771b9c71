/*
 * Turns authored JSON values into field values, reporting what is malformed through the context of
 * the layer the value came from. A typed method first calls find, which picks the layer and
 * records it in m_hit. Messages, field paths and queued references then use that layer, so they
 * belong after the find for the same name. Values are converted and checked before the caller's
 * variable is written, which is how a faulty value leaves the old one standing. Nested rows,
 * sequence elements and polymorphic rows are read by further JsonReaders made on the spot, while
 * references to assets and objects are queued in the context.
 */
#include "engine/content/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
using nlohmann::json;

// Leaves out untouched when it returns false, which lets the long long Field pass the caller's
// variable straight in.
bool readInteger(const json& value, long long& out) {
    // The unsigned case goes first because is_number_integer is also true for unsigned values.
    // Without it 9223372036854775808 would be fetched as a signed number and come out negative.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    if (value.is_number_float()) {  // 3.0 is an integer too
        const double d = value.get<double>();
        // The limit lies a little below 2^63 (about 9.22e18), so the cast that follows stays
        // within long long. 3.0 passes and gives 3, while 3.5 differs from its truncation and is
        // refused.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9.0e18) return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

// Gives -1 for a character that is not a hex digit, which readColour tests before it combines two
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" into channels from 0 to 1.
bool readColour(const std::string& text, glm::vec4& out) {
    // Both accepted lengths leave an even number of characters after the '#', so text[i + 1] in
    // the loop stays inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Two characters make one channel: "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0.
    // Alpha keeps its initial 1 because the text ends before a fourth pair.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A JSON number as a float, refused when the float would not be finite (1e39 overflows it; converting a
// double beyond the float range is undefined, so the range is checked before the conversion).
bool readFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

// Key names by component index; a vector of N components uses the first N of them.
const char* const kAxes[] = {"x", "y", "z", "w"};
}  // namespace

JsonReader::JsonReader(const json& node, const ReadContext& context, std::string path)
    : JsonReader(std::vector<Layer>{Layer{&node, &context, std::move(path), false}}) {}

// The flags are sized from m_layers, not from the parameter, which has been moved from by then.
// This relies on m_layers being declared before m_reportedNotObject.
JsonReader::JsonReader(std::vector<Layer> layers)
    : m_layers(std::move(layers)), m_reportedNotObject(m_layers.size(), false) {
    for (const Layer& layer : m_layers) m_checksKeys = m_checksKeys || layer.checkKeys;
}

const json* JsonReader::find(std::string_view name) {
    // The empty name stands for the node itself, as when a sequence element is a plain number. It
    // bypasses the object check and is taken from the first layer.
    if (name.empty()) {
        m_hit = 0;
        return m_layers.empty() ? nullptr : m_layers[0].node;
    }
    // The name is recorded before the search, whatever the outcome. A key whose value turns out
    // malformed therefore counts as read and is not reported a second time as unknown.
    if (m_checksKeys) m_read.emplace(name);
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const Layer& layer = m_layers[i];
        if (!layer.node->is_object()) {
            // Each field read comes through here, so the flag keeps a layer that is not an object
            // to one message. The search goes on in the layers below it.
            if (!m_reportedNotObject[i]) layer.context->Error(layer.path, "expected an object");
            m_reportedNotObject[i] = true;
            continue;
        }
        auto it = layer.node->find(name);
        if (it != layer.node->end()) {
            m_hit = i;
            return &*it;
        }
    }
    return nullptr;
}

// Call it after the fields have been read: it compares the keys with the names that find collected
// in m_read. Those names are shared by all layers, so a key also counts as read in a layer whose
// value was hidden by a more important one.
void JsonReader::ReportUnreadKeys(std::initializer_list<std::string_view> known) const {
    for (const Layer& layer : m_layers) {
        if (!layer.checkKeys || !layer.node->is_object()) continue;
        for (auto it = layer.node->begin(); it != layer.node->end(); ++it) {
            bool isKnown = m_read.count(it.key()) > 0;
            for (std::string_view k : known) isKnown = isKnown || k == it.key();
            if (!isKnown) layer.context->Error(JoinField(layer.path, it.key()), "no such field to override");
        }
    }
}

// Uses the layer of the last successful find, so a find for another name in between would put the
// wrong layer's path in the message.
std::string JsonReader::fieldPath(std::string_view name) const {
    return JoinField(hit().path, std::string(name));
}

void JsonReader::error(std::string_view name, const std::string& problem) const {
    hit().context->Error(fieldPath(name), problem);
}

void JsonReader::Field(std::string_view name, bool& value) {
    const json* v = find(name);
    if (!v) return;
    if (v->is_boolean())
        value = v->get<bool>();
    else
        error(name, "expected true or false");
}

void JsonReader::Field(std::string_view name, int& value) {
    // Reading through a wider type keeps the two faults apart: 5000000000 is an integer but does
    // not fit a 32-bit int, so it is reported as out of range.
    long long wide = value;
    const json* v = find(name);
    if (!v) return;
    if (!readInteger(*v, wide)) return error(name, "expected an integer");
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return error(name, "integer out of range");
    value = static_cast<int>(wide);
}

void JsonReader::Field(std::string_view name, long long& value) {
    const json* v = find(name);
    if (!v) return;
    if (!readInteger(*v, value)) error(name, "expected an integer");
}

void JsonReader::Field(std::string_view name, float& value) {
    const json* v = find(name);
    if (!v) return;
    // Tested apart from readFloat, which returns false for both faults: a string gives "expected a
    // number", 1e39 gives "number out of range".
    if (!v->is_number()) return error(name, "expected a number");
    if (!readFloat(*v, value)) error(name, "number out of range");
}

void JsonReader::Field(std::string_view name, double& value) {
    const json* v = find(name);
    if (!v) return;
    if (!v->is_number()) return error(name, "expected a number");
    const double d = v->get<double>();
    if (std::isfinite(d))
        value = d;
    else
        error(name, "number out of range");
}

void JsonReader::Field(std::string_view name, std::string& value) {
    const json* v = find(name);
    if (!v) return;
    if (v->is_string())
        value = v->get<std::string>();
    else
        error(name, "expected a string");
}

// Shared by the vec2, vec3 and vec4 fields. Components are gathered in a local, so a fault in the
// last one does not leave the caller with a half-changed vector.
template <int N, class V>
void JsonReader::vector(std::string_view name, V& value) {
    const json* v = find(name);
    if (!v) return;
    V read{};
    bool ok = false;
    bool inRange = true;
    // Returns false just for a value that is not a number. A number too large for a float clears
    // inRange instead, so [1e39, 0] is reported as out of range, not as a wrong shape.
    const auto component = [&](const json& number, int i) {
        if (!number.is_number()) return false;
        inRange = inRange && readFloat(number, read[i]);
        return true;
    };
    if (v->is_array() && v->size() == N) {
        ok = true;
        for (int i = 0; i < N && ok; ++i) ok = component((*v)[static_cast<std::size_t>(i)], i);
    } else if (v->is_object()) {
        ok = true;
        for (int i = 0; i < N && ok; ++i) {
            // Every axis must be present: {"x": 1} is refused for a vec2. Further keys in the
            // object are ignored.
            auto axis = v->find(kAxes[i]);
            ok = axis != v->end() && component(*axis, i);
        }
    } else if constexpr (N == 4) {
        // Compiled for four components alone, which keeps the assignment from a vec4 out of the
        // shorter vectors.
        glm::vec4 colour;
        ok = v->is_string() && readColour(v->template get<std::string>(), colour);
        if (ok) read = colour;
        // Text that is not a colour gets its own message; another wrong type, such as a single
        // number, falls through to the array message below.
        if (!ok && v->is_string()) return error(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!ok) return error(name, "expected an array of " + std::to_string(N) + " numbers");
    if (!inRange) return error(name, "number out of range");
    value = read;
}

void JsonReader::Field(std::string_view name, glm::vec2& value) {
    vector<2>(name, value);
}
void JsonReader::Field(std::string_view name, glm::vec3& value) {
    vector<3>(name, value);
}
void JsonReader::Field(std::string_view name, glm::vec4& value) {
    vector<4>(name, value);
}

// Text is matched exactly and the first entry with that name wins. Numbers go through readInteger,
// so 2.0 is accepted as 2.
void JsonReader::Enum(std::string_view name, int& value,
                      const std::vector<std::pair<std::string, int>>& names) {
    const json* v = find(name);
    if (!v) return;
    if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        for (const auto& [valueName, number] : names) {
            if (valueName == text) {
                value = number;
                return;
            }
        }
        return error(name, "unknown value '" + text + "'");
    }
    long long number = 0;
    if (!readInteger(*v, number)) return error(name, "expected a value name or number");
    // A number must name one of the values: anything else would make a value the code has no case for.
    for (const auto& [valueName, valueNumber] : names) {
        if (valueNumber == number) {
            value = valueNumber;
            return;
        }
    }
    error(name, "no value numbered " + std::to_string(number));
}

// Merges the row key by key. With {"x": 1} in the upper layer and {"x": 5, "y": 2} in the lower,
// visit reads x as 1 and y as 2. If the first layer that has the row holds something other than an
// object, that is an error and the lower layers are not consulted.
void JsonReader::Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) {
    const json* v = find(name);
    if (!v) return;
    if (!v->is_object()) return error(name, "expected an object");
    // The row as every layer from the one that has it down holds it, where it is an object.
    std::vector<Layer> layers;
    const std::string key(name);
    // Layers before m_hit do not have the row. The one at m_hit was just found to be an object, so
    // the list cannot end up empty.
    for (std::size_t i = m_hit; i < m_layers.size(); ++i) {
        const json& node = *m_layers[i].node;
        auto it = node.is_object() ? node.find(key) : node.end();
        if (it == node.end() || !it->is_object()) continue;
        layers.push_back(
            Layer{&*it, m_layers[i].context, JoinField(m_layers[i].path, key), m_layers[i].checkKeys});
    }
    JsonReader nested(std::move(layers));
    visit(nested);
    // The nested reader has its own record of names read, so it must check its keys itself; the
    // outer reader knows just the name of the row.
    nested.ReportUnreadKeys();
}

void JsonReader::Sequence(std::string_view name, std::size_t, const std::function<void(std::size_t)>& resize,
                          const std::function<void(std::size_t, FieldVisitor&)>& element) {
    const json* v = find(name);
    if (!v) return;
    if (!v->is_array()) return error(name, "expected an array");
    // Resizing comes before the elements are read, since the element callback is handed an index
    // into the resized sequence. An empty array resizes to 0.
    resize(v->size());
    const std::string path = fieldPath(name);
    for (std::size_t i = 0; i < v->size(); ++i) {
        // An element has a single layer, the one that supplied the whole array, and does not check
        // its keys. Its index goes into the path used by messages.
        JsonReader reader((*v)[i], *hit().context, ElementField(path, i));
        element(i, reader);
    }
}

PendingReference& JsonReader::pending(std::vector<PendingReference>& list, std::string_view name,
                                      std::string target) const {
    // The returned reference points into the list and is valid until the list next grows, so
    // callers set the assign function at once.
    PendingReference& reference = list.emplace_back();
    reference.file = hit().context->file;
    reference.field = fieldPath(name);
    reference.target = std::move(target);
    reference.report = hit().context->report;
    return reference;
}

void JsonReader::AssetReference(std::string_view name, Asset*, const std::function<bool(Asset*)>& assign) {
    const json* v = find(name);
    if (!v) return;
    // An authored null clears the reference immediately, as it has no target to wait for. An id is
    // queued with the function that will assign it.
    if (v->is_null()) {
        assign(nullptr);
    } else if (v->is_string()) {
        PendingReference& reference = pending(hit().context->references->assets, name, v->get<std::string>());
        reference.assignAsset = assign;
    } else {
        error(name, "expected an asset id or null");
    }
}

void JsonReader::SceneReference(std::string_view name, GameObject*,
                                const std::function<bool(GameObject*)>& assign) {
    const json* v = find(name);
    if (!v) return;
    if (v->is_null()) {
        assign(nullptr);
        return;
    }
    if (v->is_object()) {
        auto prefab = v->find("prefab");
        // "prefab" must be the sole key. An object with anything beside it drops to the error at
        // the end.
        if (prefab != v->end() && prefab->is_string() && v->size() == 1) {
            PendingReference& reference =
                pending(hit().context->references->objects, name, prefab->get<std::string>());
            reference.prefab = true;
            reference.assignObject = assign;
            return;
        }
    } else if (v->is_string()) {
        const ReadContext& context = *hit().context;
        // Checked before queueing, so a path authored where object paths do not apply leaves no
        // pending entry.
        if (!context.objectPaths) return error(name, "an asset cannot refer to a scene object");
        pending(context.references->objects, name, context.ObjectPath(v->get<std::string>())).assignObject =
            assign;
        return;
    }
    error(name, "expected an object path, {\"prefab\": NAME} or null");
}

void JsonReader::Polymorphic(std::string_view name, const std::function<std::string()>&,
                             const std::function<bool(const std::string&)>& create,
                             const std::function<void(FieldVisitor&)>& visit) {
    const json* v = find(name);
    // An authored null is treated like an absent key: neither create nor visit runs.
    if (!v || v->is_null()) return;
    // For a value that is not an object, find is skipped and end() stands in; the is_object test
    // below comes first and settles the case.
    auto type = v->is_object() ? v->find("type") : v->end();
    if (!v->is_object() || type == v->end() || !type->is_string())
        return error(name, "expected an object with a \"type\"");
    const auto& typeName = type->get_ref<const std::string&>();
    // create runs before visit, so the fields are read into an object of the authored type. If it
    // refuses the type, no field is read.
    if (typeName.empty() || !create(typeName)) return error(name, "unknown type '" + typeName + "'");
    JsonReader row(*v, *hit().context, fieldPath(name));
    visit(row);
}

}  // namespace Engine
