/*
 * Builds trees of game objects from JSON nodes, resolving prefab instances and their overrides. An
 * object is described by a stack of layers, most important first: overrides from outer files, its
 * own node, then the prefabs that expand appends. The private build works on one object at a time:
 * it expands the layers, reads name and transform, builds the components, lets planChildren hand
 * overrides to the children, and recurses. The object count is kept in a budget that may be
 * shared, and m_quiet silences messages during a rebuild. Each object keeps its layers and pending
 * overrides as its source, from which Rebuild can repeat the work.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace Engine {

using nlohmann::json;

namespace {
// A node listed by `from` (a child, an override), authored in the same file and the same instance.
ObjectLayer listedBy(const ObjectLayer& from, const json& node, std::string field, bool base) {
    // Starting from a copy keeps the document, file, rank, prefab chain and path mapping of the
    // listing layer, so faults in the child are reported against the file that lists it.
    ObjectLayer layer = from;
    layer.node = &node;
    layer.field = std::move(field);
    layer.base = base;
    return layer;
}

// Empty parts are dropped: "/Arm//Hand/" gives Arm and Hand, while "" and "/" give an empty list,
// which planChildren reports.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // When no slash is left, find returns npos and min turns it into the end of the text. The
        // last part is then taken and start moves past the size, ending the loop.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string joinPath(const std::vector<std::string>& parts, std::size_t from, const char* separator) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) out += (i > from ? separator : "") + parts[i];
    return out;
}

// A JSON path short enough for one log line.
std::string shortened(const std::string& field) {
    if (field.size() <= 160) return field;
    // The start and the end are kept, as they tell most about the place: a path of 200 characters
    // becomes 70 + 3 + 70 = 143.
    return field.substr(0, 70) + "..." + field.substr(field.size() - 70);
}

// Depth of an object placed under parentPath: 1 for a root, 2 below "A", 3 below "A/B".
int depthBelow(const std::string& parentPath) {
    return parentPath.empty() ? 1
                              : 2 + static_cast<int>(std::count(parentPath.begin(), parentPath.end(), '/'));
}

std::string parentPathOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

// A child about to be built: the overrides addressed to it (outer files first), its own layers, and the
// overrides on their way further down.
struct ObjectBuilder::ChildPlan {
    std::vector<ObjectLayer> overrides;
    std::vector<ObjectLayer> own;
    std::vector<PendingOverride> below;
    // The name overrides use to address the child, taken from its own node or prefab. An override
    // that renames the child does not change it.
    std::string name;
};

// Without a budget from the caller the builder counts in its own. Passing one budget to several
// builders makes them share the MaxObjects limit and its single message.
ObjectBuilder::ObjectBuilder(ReadContext context, const AssetDatabase& prefabs, Budget* budget)
    : m_context(std::move(context)), m_prefabs(prefabs), m_budget(budget ? budget : &m_ownBudget) {}
ObjectBuilder::~ObjectBuilder() = default;

// The file, the reporting flag and the path mapping come from the layer; the reference lists and
// objectPaths are the builder's.
ReadContext ObjectBuilder::contextOf(const ObjectLayer& layer) const {
    return ReadContext{layer.file,     m_context.references, m_context.objectPaths, layer.report && !m_quiet,
                       layer.pathFrom, layer.pathTo};
}

void ObjectBuilder::errorIn(const ObjectLayer& layer, const std::string& field,
                            const std::string& problem) const {
    contextOf(layer).Error(field, problem);
}

void ObjectBuilder::refuse(bool& reported, const ObjectLayer& layer, const std::string& problem) const {
    // Writes to the log directly without asking layer.report, so a limit reached inside a prefab
    // layer is logged too. The flag keeps it to one message however many objects are refused.
    if (reported || m_quiet) return;
    reported = true;
    Log::Error(layer.file + ": " + shortened(layer.field) + ": " + problem);
}

std::unique_ptr<GameObject> ObjectBuilder::Build(const std::shared_ptr<const json>& document,
                                                 const json& node, const std::string& field,
                                                 const std::string& parentPath, const std::string& prefab) {
    ObjectLayer layer;
    // The node is a plain pointer into the document, and the layer lives on in the object's source
    // after this call, so the document is stored beside it.
    layer.document = document;
    layer.node = &node;
    layer.file = m_context.file;
    layer.field = field;
    layer.report = m_context.report;
    layer.pathFrom = m_context.pathFrom;
    layer.pathTo = m_context.pathTo;
    // When the node is itself a prefab's description, the chain starts with that prefab's name, so
    // expand catches an instance of it further down.
    layer.prefabChain = std::make_shared<const std::vector<std::string>>(
        prefab.empty() ? std::vector<std::string>{} : std::vector<std::string>{prefab});
    return build({std::move(layer)}, {}, parentPath, depthBelow(parentPath));
}

// The stored layers are already expanded: the last one names no prefab, so expand returns at once
// and the path mappings set by the first build are kept. m_quiet stays set afterwards, which
// silences later builds by the same builder as well.
std::unique_ptr<GameObject> ObjectBuilder::Rebuild(const ObjectSource& source) {
    m_quiet = true;
    const std::string parentPath = parentPathOf(source.path);
    return build(source.layers, source.below, parentPath, depthBelow(parentPath));
}

// Finds the name a node will have before it is built: its own, or else the nearest one along its
// prefabs. {"prefab": "Door"} is called "Gate" if Door's description has that name. A name that is
// not a string gives "GameObject", as in build.
std::string ObjectBuilder::authoredName(const json& node) const {
    const json* current = &node;
    // The hop limit ends the walk when prefabs include each other; this function keeps no chain to
    // detect that.
    for (int hops = 0; hops < 64 && current->is_object(); ++hops) {
        if (auto name = current->find("name"); name != current->end())
            return name->is_string() ? name->get<std::string>() : "GameObject";
        auto prefab = current->find("prefab");
        if (prefab == current->end() || !prefab->is_string()) break;
        const Prefab* found = m_prefabs.FindPrefab(prefab->get<std::string>());
        if (!found || !found->Description()) break;
        current = found->Description()->node;
    }
    return "GameObject";
}

// Follows "prefab" from the last layer until a layer without that key is reached, appending one
// description per step. On false the caller drops the whole object.
bool ObjectBuilder::expand(std::vector<ObjectLayer>& layers) {
    for (;;) {
        // This reference points into the vector, so everything needed from it is read before the
        // push_back below, which may move the layers.
        const ObjectLayer& last = layers.back();
        auto it = last.node->find("prefab");
        if (it == last.node->end()) return true;
        const std::string field = JoinField(last.field, "prefab");
        if (!it->is_string()) {
            errorIn(last, field, "expected a prefab name");
            return false;
        }
        const std::string name = it->get<std::string>();
        std::vector<std::string> chain = last.prefabChain ? *last.prefabChain : std::vector<std::string>{};
        // The chain lists the prefabs already entered on the way here. If A contains an instance
        // of B and B one of A, the second A is found in it and the message shows "A > B > A".
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            chain.push_back(name);
            errorIn(last, field,
                    "prefab '" + name + "' includes itself (" + joinPath(chain, 0, " > ") +
                        "); the instance is refused");
            return false;
        }
        const Prefab* prefab = m_prefabs.FindPrefab(name);
        const ObjectLayer* description = prefab ? prefab->Description() : nullptr;
        if (!description || !description->node || !description->node->is_object()) {
            errorIn(last, field, "no prefab named '" + name + "'");
            return false;
        }
        chain.push_back(name);
        ObjectLayer next = *description;
        next.report = false;  // its own faults were reported when it loaded
        next.base = true;
        // Ranks grow inwards: a scene's instance at 0 puts its prefab at 1 and a prefab inside
        // that at 2. planChildren sorts overrides by this number.
        next.rank = last.rank + 1;
        // Paths inside the prefab start with its root's authored name. The path they map to
        // depends on the name of this instance, so build fills in pathTo later.
        next.pathFrom = authoredName(*description->node);
        next.pathTo.clear();
        next.prefabChain = std::make_shared<const std::vector<std::string>>(std::move(chain));
        // The instancing node is now an override on top of the prefab: its keys are checked, its
        // components are matched with the prefab's, and its "overrides" are read.
        layers.back().base = false;
        layers.push_back(std::move(next));
    }
}

// Returns null for a refused object, and the parent then carries on with the next child. The
// limits are tested before any layer is expanded.
std::unique_ptr<GameObject> ObjectBuilder::build(std::vector<ObjectLayer> layers,
                                                 std::vector<PendingOverride> below,
                                                 const std::string& parentPath, int depth) {
    if (depth > MaxDepth) {
        refuse(m_reportedDepth, layers.front(),
               "objects nested deeper than " + std::to_string(MaxDepth) + " levels are refused");
        return nullptr;
    }
    if (m_budget->built >= MaxObjects) {
        refuse(m_budget->reported, layers.front(),
               "more than " + std::to_string(MaxObjects) + " objects in one build are refused");
        return nullptr;
    }
    // The last layer is the object's own node, which can be any JSON value listed under
    // "children". The overrides ahead of it were checked by planChildren.
    if (!layers.back().node->is_object()) {
        contextOf(layers.back()).Error(layers.back().field, "expected an object");
        return nullptr;
    }
    // Remembers how many layers came in; those from this index on are added by expand and still
    // need their pathTo.
    const std::size_t authored = layers.size();
    if (!expand(layers)) return nullptr;

    std::string name = "GameObject";
    // The name is needed before the reader exists, because the path is built from it and the
    // contexts take the path. The first layer with a "name" decides, even if the value is not a
    // string.
    for (const ObjectLayer& layer : layers) {
        if (auto it = layer.node->find("name"); it != layer.node->end()) {
            if (it->is_string()) name = it->get<std::string>();
            break;
        }
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (std::size_t i = authored; i < layers.size(); ++i) layers[i].pathTo = path;

    std::vector<ReadContext> contexts;
    std::vector<JsonReader::Layer> readerLayers;
    // The reader layers keep pointers to these elements, so the vector must not reallocate while
    // it is filled.
    contexts.reserve(layers.size());
    for (const ObjectLayer& layer : layers) {
        contexts.push_back(contextOf(layer));
        readerLayers.push_back(JsonReader::Layer{layer.node, &contexts.back(), layer.field, !layer.base});
    }
    JsonReader reader(std::move(readerLayers));
    bool active = true;
    int layerIndex = 0;
    glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
    // Reads the name again so that a value of the wrong type is reported and the key counts as
    // read.
    reader.Field("name", name);
    reader.Field("active", active);
    reader.Field("layer", layerIndex);
    reader.Field("position", position);
    reader.Field("rotation", rotation);
    reader.Field("scale", scale);
    // The keys listed here that were not read above are handled by expand, buildComponents and
    // planChildren, so they must not be reported as unknown.
    reader.ReportUnreadKeys({"prefab", "name", "active", "layer", "position", "rotation", "scale",
                             "components", "children", "overrides"});
    // Counted after expansion has succeeded, so a refused instance uses up none of the budget.
    ++m_budget->built;

    auto object = std::make_unique<GameObject>(name);
    object->SetActive(active);
    object->SetLayer(layerIndex);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(rotation);
    object->transform().SetLocalScale(scale);
    // The object keeps its layers; what follows reads them there.
    auto source = std::make_shared<const ObjectSource>(ObjectSource{std::move(layers), below, path});
    // The source holds its own copy of the pending overrides; the original list is moved into
    // planChildren below.
    object->SetSource(source);

    // The contexts were made in layer order, so an index into one list fits the other.
    buildComponents(*object, source->layers, contexts);
    for (ChildPlan& plan : planChildren(source->layers, std::move(below))) {
        // Overrides go ahead of the child's own layers, as readers take a field from the first
        // layer that has it.
        std::vector<ObjectLayer> childLayers = std::move(plan.overrides);
        childLayers.insert(childLayers.end(), std::make_move_iterator(plan.own.begin()),
                           std::make_move_iterator(plan.own.end()));
        auto child = build(std::move(childLayers), std::move(plan.below), path, depth + 1);
        if (child) object->AddChild(std::move(child));
    }
    return object;
}

// Collects the layers of every component first and creates the components afterwards, so each is
// read once with all its overrides in place. Components are added in the order of the base list,
// followed by the added ones.
void ObjectBuilder::buildComponents(GameObject& object, const std::vector<ObjectLayer>& layers,
                                    const std::vector<ReadContext>& contexts) {
    struct Entry {
        std::string type;
        std::vector<JsonReader::Layer> layers;  // most important first
    };
    std::vector<Entry> entries;
    // The base layer lists the components; each override, from the innermost out, overrides or adds.
    for (std::size_t l = layers.size(); l-- > 0;) {
        const ObjectLayer& layer = layers[l];
        const ReadContext& context = contexts[l];
        auto list = layer.node->find("components");
        if (list == layer.node->end()) continue;
        const std::string listField = JoinField(layer.field, "components");
        if (!list->is_array()) {
            context.Error(listField, "expected an array");
            continue;
        }
        // Declared inside the loop, so counting starts again for each layer.
        std::map<std::string, std::size_t> seen;  // occurrences of each type in this layer
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& node = (*list)[i];
            std::string field = ElementField(listField, i);
            if (!node.is_object()) {
                context.Error(field, "expected an object");
                continue;
            }
            auto type = node.find("type");
            if (type == node.end()) {
                context.Error(field, "missing \"type\"");
                continue;
            }
            if (!type->is_string()) {
                context.Error(JoinField(field, "type"), "expected a string");
                continue;
            }
            const std::string& typeName = type->get_ref<const std::string&>();
            JsonReader::Layer read{&node, &context, std::move(field), false};
            Entry* match = nullptr;
            // A base layer's items always become new entries, so two components of one type stay
            // separate.
            if (!layer.base) {
                // The nth item of a type overrides the nth entry of that type. With Light, Sound,
                // Light in the base, an override listing Light twice changes the first and third
                // entries, and a third Light would be added as a new component.
                std::size_t wanted = seen[typeName]++;
                for (Entry& entry : entries)
                    if (entry.type == typeName && wanted-- == 0) {
                        match = &entry;
                        break;
                    }
            }
            if (match) {
                // Set just for an item that overrides an entry. In a component that is newly
                // listed, unread keys are not reported.
                read.checkKeys = true;
                // Layers are visited from the innermost out, so inserting at the front leaves the
                // outermost override first.
                match->layers.insert(match->layers.begin(), std::move(read));
            } else {
                Entry& entry = entries.emplace_back();
                entry.type = typeName;
                entry.layers.push_back(std::move(read));
            }
        }
    }
    for (Entry& entry : entries) {
        auto component = TypeRegistry<Component>::Create(entry.type);
        // The last layer is the item that introduced the component, so an unknown type is reported
        // there and not at an override.
        const JsonReader::Layer& own = entry.layers.back();
        if (!component) {
            // The report flag is tested before the insert, so a silent layer does not use up the
            // one message per type.
            if (own.context->report && m_unknownTypes.insert(entry.type).second)
                own.context->Error(own.path, "unknown component type '" + entry.type + "'");
            continue;
        }
        // The reference is taken before ownership moves to the object, and the fields are read
        // once the component is attached.
        Component& added = *component;
        object.AddComponent(std::move(component));
        JsonReader reader(std::move(entry.layers));
        added.Fields(reader);
        reader.ReportUnreadKeys({"type"});
    }
}

// Returns the children in build order, with each override given either to a child or to the list
// travelling further down through it. The incoming overrides come from the ancestors.
std::vector<ObjectBuilder::ChildPlan> ObjectBuilder::planChildren(const std::vector<ObjectLayer>& layers,
                                                                  std::vector<PendingOverride> below) {
    std::vector<ChildPlan> plans;
    std::vector<PendingOverride> pending = std::move(below);
    // The base layer's children first, then those each override adds, from the innermost out.
    for (std::size_t l = layers.size(); l-- > 0;) {
        const ObjectLayer& layer = layers[l];
        if (auto list = layer.node->find("children"); list != layer.node->end()) {
            const std::string listField = JoinField(layer.field, "children");
            if (!list->is_array()) {
                errorIn(layer, listField, "expected an array");
            } else {
                for (std::size_t i = 0; i < list->size(); ++i) {
                    const json& node = (*list)[i];
                    ChildPlan& plan = plans.emplace_back();
                    // Marked as base because this node introduces the child; if it names a prefab,
                    // expand changes that. A node that is not an object is planned too, and build
                    // reports it.
                    plan.own.push_back(listedBy(layer, node, ElementField(listField, i), true));
                    plan.name = authoredName(node);
                }
            }
        }
        // The overrides section is read from overriding layers alone. Children are collected above
        // for all layers, so an override can add children as well.
        if (layer.base) continue;
        auto overrides = layer.node->find("overrides");
        if (overrides == layer.node->end()) continue;
        const std::string overridesField = JoinField(layer.field, "overrides");
        if (!overrides->is_object()) {
            errorIn(layer, overridesField, "expected an object of child paths");
            continue;
        }
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            const std::string field = JoinField(overridesField, it.key());
            std::vector<std::string> path = splitPath(it.key());
            if (path.empty() || !it->is_object()) {
                errorIn(layer, field, path.empty() ? "expected a child path" : "expected an object");
                continue;
            }
            // Reported, but the rest of the override still applies. The key itself has no effect,
            // since expand looks for "prefab" in the last layer and an override is placed ahead of
            // the child's own.
            if (it->contains("prefab"))
                errorIn(layer, JoinField(field, "prefab"),
                        "an override cannot make the object another prefab's");
            pending.push_back(PendingOverride{std::move(path), listedBy(layer, *it, field, false)});
        }
    }
    // Puts outer files, which have the lower rank, first, so each plan receives its overrides with
    // the most important in front. The sort is stable, so overrides of equal rank keep the order
    // in which they were gathered.
    std::stable_sort(pending.begin(), pending.end(), [](const PendingOverride& a, const PendingOverride& b) {
        return a.layer.rank < b.layer.rank;
    });
    for (PendingOverride& override : pending) {
        // The first child with the name takes the override; a later sibling of the same name
        // cannot be reached this way.
        auto plan = std::find_if(plans.begin(), plans.end(),
                                 [&](const ChildPlan& p) { return p.name == override.path.front(); });
        if (plan == plans.end()) {
            contextOf(override.layer)
                .Error(override.layer.field,
                       "no child '" + joinPath(override.path, 0, "/") + "' to override");
            continue;
        }
        if (override.path.size() == 1) {
            plan->overrides.push_back(std::move(override.layer));
        } else {
            // Drops the part just matched: "Arm/Hand" goes to Arm's plan as "Hand" and is matched
            // again when Arm's children are planned. An override with one part left applies to the
            // child itself.
            override.path.erase(override.path.begin());
            plan->below.push_back(std::move(override));
        }
    }
    return plans;
}

// Translates a path in the original tree to the copy whose root stood at prefix. With prefix
// "Root", "Root/Arm" looks up "Arm" in the copy. No value means the path lies outside the copied
// tree, which is different from a lookup inside it that finds nothing.
std::optional<GameObject*> FindInCopy(GameObject& copy, const std::string& prefix, const std::string& path) {
    if (path == prefix) return &copy;
    // The slash test stops "Root2/Arm" from passing as a path under "Root", and the length test
    // refuses "Root/", which names nothing below the root.
    if (path.size() <= prefix.size() + 1 || path.compare(0, prefix.size(), prefix) != 0 ||
        path[prefix.size()] != '/')
        return std::nullopt;
    return copy.FindPath(path.substr(prefix.size() + 1));
}

void ValidateTree(GameObject& root) {
    // Validates an object's components before those of its children. The count is read again at
    // each step, so a component appended by OnValidate is visited too.
    for (std::size_t i = 0; i < root.Components().size(); ++i) root.Components()[i]->OnValidate();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ValidateTree(root.Child(i));
}

}  // namespace Engine
