#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/ReadContext.h"

namespace Engine {

// Reads authored fields out of one JSON value: an object whose keys are the fields' authored names, or,
// inside a sequence, one element (bound under the empty name). An absent key leaves the field as it was;
// a malformed value (wrong JSON type, an enumeration name or number that names no value, a number a float
// can't hold, wrong vector length, a sequence that is not an array, an unknown polymorphic type) is
// reported once, naming the file and the field's path ("events[3].title"), and leaves the field as it was.
// References are only collected here; they are assigned when everything they may point at exists.
//
// Enumerations are authored by value name or number; vectors as [x, y, ...] or {"x": .., "y": ..}; a
// vec4 (a colour) also as "#RRGGBB" or "#RRGGBBAA". Asset references are an id or null; object
// references a path or null, or {"prefab": "NAME"} for a prefab's root.
//
// A reader may read one object through several layers (a prefab's component and the overrides of it,
// most important first): each field is read from the first layer that has it, and its faults and
// references belong to that layer's file. A nested row is read through every layer that holds it as an
// object; a sequence, a polymorphic row and a reference are whole values, taken from one layer.
class JsonReader final : public FieldVisitor {
  public:
    struct Layer {
        const nlohmann::json* node = nullptr;
        const ReadContext* context = nullptr;
        std::string path;
        bool checkKeys = false;  // an override: a key that no field reads is reported
    };

    JsonReader(const nlohmann::json& node, const ReadContext& context, std::string path);
    explicit JsonReader(std::vector<Layer> layers);

    // Reports, once per key, each key of a layer that checks its keys which no field has read and which is
    // not among `known`.
    void ReportUnreadKeys(std::initializer_list<std::string_view> known = {}) const;

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, long long& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, glm::vec2& value) override;
    void Field(std::string_view name, glm::vec3& value) override;
    void Field(std::string_view name, glm::vec4& value) override;
    void Enum(std::string_view name, int& value,
              const std::vector<std::pair<std::string, int>>& names) override;
    void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) override;
    void Sequence(std::string_view name, std::size_t count, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override;
    void AssetReference(std::string_view name, Asset* current,
                        const std::function<bool(Asset*)>& assign) override;
    void SceneReference(std::string_view name, GameObject* current,
                        const std::function<bool(GameObject*)>& assign) override;
    void Polymorphic(std::string_view name, const std::function<std::string()>& currentType,
                     const std::function<bool(const std::string&)>& create,
                     const std::function<void(FieldVisitor&)>& visit) override;

  private:
    // The value authored for `name` (the node itself for the empty name) in the first layer that has it,
    // which becomes the layer that messages and references belong to; null when absent.
    const nlohmann::json* find(std::string_view name);
    const Layer& hit() const { return m_layers[m_hit]; }
    std::string fieldPath(std::string_view name) const;
    void error(std::string_view name, const std::string& problem) const;
    PendingReference& pending(std::vector<PendingReference>& list, std::string_view name,
                              std::string target) const;
    template <int N, class V>
    void vector(std::string_view name, V& value);

    std::vector<Layer> m_layers;
    std::size_t m_hit = 0;
    std::vector<bool> m_reportedNotObject;
    bool m_checksKeys = false;  // some layer checks its keys: remember what was read
    std::set<std::string, std::less<>> m_read;
};

}  // namespace Engine
