#include "engine/scene/ComponentWalk.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

std::uint64_t ComponentWalk::version() const {
    // Both only ever grow, so their sum changes whenever either does.
    return GameObject::ShapeVersion() + Component::RoutineHoldersVersion();
}

bool ComponentWalk::takes(const Component& component) const {
    switch (m_call) {
        case Call::Update:
            return component.TakesUpdate();
        case Call::FixedUpdate:
            return component.TakesFixedUpdate();
        case Call::ResumeRoutines:
            return component.HasRoutines();
    }
    return true;
}

void ComponentWalk::call(Component& component) const {
    switch (m_call) {
        case Call::Update:
            component.Update();
            break;
        case Call::FixedUpdate:
            component.FixedUpdate();
            break;
        case Call::ResumeRoutines:
            component.ResumeRoutines();
            break;
    }
}

int ComponentWalk::nodeOfListed() {
    int parent = -1;
    for (OnPath& on : m_path) {
        if (on.node < 0) {
            m_nodes.push_back(Node{on.object, parent, on.index});
            on.node = static_cast<int>(m_nodes.size()) - 1;
        }
        parent = on.node;
    }
    return parent;
}

void ComponentWalk::list(GameObject& object, std::size_t index) {
    m_path.push_back(OnPath{&object, index, -1});
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (takes(*components[i])) m_entries.push_back(Entry{components[i].get(), nodeOfListed(), i});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) list(object.Child(i), i);
    m_path.pop_back();
}

void ComponentWalk::rebuild(const std::vector<std::unique_ptr<GameObject>>& roots) {
    m_nodes.clear();
    m_entries.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) list(*roots[i], i);
    m_version = version();
}

void ComponentWalk::walkTree(GameObject& object) const {
    if (!object.ActiveSelf()) return;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (c.IsActiveAndEnabled()) call(c);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) walkTree(object.Child(i));
}

void ComponentWalk::finishFrom(const Entry& entry,
                               const std::vector<std::unique_ptr<GameObject>>& roots) const {
    // The rest of the object's components and its children, then each object above it carries on with
    // the siblings after the way down, and the roots after the first of that way.
    GameObject& object = *m_nodes[static_cast<std::size_t>(entry.node)].object;
    for (std::size_t i = entry.index + 1; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (c.IsActiveAndEnabled()) call(c);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) walkTree(object.Child(i));
    for (int n = entry.node;;) {
        const Node& node = m_nodes[static_cast<std::size_t>(n)];
        if (node.parent < 0) {
            for (std::size_t i = node.index + 1; i < roots.size(); ++i) walkTree(*roots[i]);
            return;
        }
        GameObject& parent = *m_nodes[static_cast<std::size_t>(node.parent)].object;
        for (std::size_t i = node.index + 1; i < parent.ChildCount(); ++i) walkTree(parent.Child(i));
        n = node.parent;
    }
}

void ComponentWalk::Run(const std::vector<std::unique_ptr<GameObject>>& roots) {
    if (m_version != version()) rebuild(roots);
    // An entry's component is called only when active and enabled, which holds only when its object and
    // every object above it are switched on: what a walk of the tree skips, it skips too.
    for (const Entry& entry : m_entries) {
        if (!entry.component->IsActiveAndEnabled()) continue;
        call(*entry.component);
        if (m_version != version()) {
            finishFrom(entry, roots);
            return;
        }
    }
}

}  // namespace Engine
