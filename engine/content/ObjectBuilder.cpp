#include "engine/content/ObjectBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonReader.h"
#include "engine/content/ObjectSource.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

ObjectBuilder::ObjectBuilder(ReadContext context) : m_context(std::move(context)) {}

std::unique_ptr<GameObject> ObjectBuilder::Build(const std::shared_ptr<const nlohmann::json>& document,
                                                 const nlohmann::json& node, const std::string& field,
                                                 const std::string& parentPath) {
    if (!node.is_object()) {
        m_context.Error(field, "expected an object");
        return nullptr;
    }
    JsonReader reader(node, m_context, field);
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
    reader.Field("name", name);
    reader.Field("active", active);
    reader.Field("layer", layer);
    reader.Field("position", position);
    reader.Field("rotation", rotation);
    reader.Field("scale", scale);

    auto object = std::make_unique<GameObject>(name);
    object->SetActive(active);
    object->SetLayer(layer);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(rotation);
    object->transform().SetLocalScale(scale);
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    object->SetSource(
        std::make_shared<const ObjectSource>(ObjectSource{document, &node, m_context.file, field, path}));

    if (auto components = node.find("components"); components != node.end()) {
        if (!components->is_array()) {
            m_context.Error(JoinField(field, "components"), "expected an array");
        } else {
            for (std::size_t i = 0; i < components->size(); ++i)
                buildComponent(*object, (*components)[i], ElementField(JoinField(field, "components"), i));
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            m_context.Error(JoinField(field, "children"), "expected an array");
        } else {
            for (std::size_t i = 0; i < children->size(); ++i) {
                auto child =
                    Build(document, (*children)[i], ElementField(JoinField(field, "children"), i), path);
                if (child) object->AddChild(std::move(child));
            }
        }
    }
    return object;
}

void ObjectBuilder::buildComponent(GameObject& object, const nlohmann::json& node, const std::string& field) {
    if (!node.is_object()) return m_context.Error(field, "expected an object");
    auto type = node.find("type");
    if (type == node.end()) return m_context.Error(field, "missing \"type\"");
    if (!type->is_string()) return m_context.Error(JoinField(field, "type"), "expected a string");
    const auto& typeName = type->get_ref<const std::string&>();
    auto component = TypeRegistry<Component>::Create(typeName);
    if (!component) {
        if (m_unknownTypes.insert(typeName).second)
            m_context.Error(field, "unknown component type '" + typeName + "'");
        return;
    }
    Component& added = *component;
    object.AddComponent(std::move(component));
    JsonReader reader(node, m_context, field);
    added.Fields(reader);
}

std::optional<GameObject*> FindInCopy(GameObject& copy, const std::string& prefix, const std::string& path) {
    if (path == prefix) return &copy;
    if (path.size() <= prefix.size() + 1 || path.compare(0, prefix.size(), prefix) != 0 ||
        path[prefix.size()] != '/')
        return std::nullopt;
    return copy.FindPath(path.substr(prefix.size() + 1));
}

void ValidateTree(GameObject& root) {
    for (std::size_t i = 0; i < root.Components().size(); ++i) root.Components()[i]->OnValidate();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ValidateTree(root.Child(i));
}

}  // namespace Engine
