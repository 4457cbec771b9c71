#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/ReadContext.h"

namespace Engine {

// Reads authored fields out of one JSON value: an object whose keys are the fields' authored names, or,
// inside a sequence, one element (bound under the empty name). An absent key leaves the field as it was;
// a malformed value (wrong JSON type, unknown enumeration name, wrong vector length, a sequence that is not
// an array, an unknown polymorphic type) is reported once, naming the file and the field's path
// ("events[3].title"), and leaves the field as it was. References are only collected here; they are
// assigned when everything they may point at exists.
//
// Enumerations are authored by value name or number; vectors as [x, y, ...] or {"x": .., "y": ..}; a
// vec4 (a colour) also as "#RRGGBB" or "#RRGGBBAA". Asset references are an id or null; object
// references a path or null, or {"prefab": "NAME"} for a prefab's root.
class JsonReader final : public FieldVisitor {
  public:
    JsonReader(const nlohmann::json& node, const ReadContext& context, std::string path);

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
    void Sequence(std::string_view name, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override;
    void AssetReference(std::string_view name, const std::function<bool(Asset*)>& assign) override;
    void SceneReference(std::string_view name, const std::function<bool(GameObject*)>& assign) override;
    void Polymorphic(std::string_view name, const std::function<bool(const std::string&)>& create,
                     const std::function<void(FieldVisitor&)>& visit) override;

  private:
    // The value authored for `name` (the node itself for the empty name), or null when absent.
    const nlohmann::json* find(std::string_view name);
    std::string fieldPath(std::string_view name) const;
    void error(std::string_view name, const std::string& problem) const;
    PendingReference& pending(std::vector<PendingReference>& list, std::string_view name,
                              std::string target) const;
    template <int N, class V>
    void vector(std::string_view name, V& value);

    const nlohmann::json& m_node;
    const ReadContext& m_context;
    std::string m_path;
    bool m_reportedNotObject = false;
};

}  // namespace Engine
