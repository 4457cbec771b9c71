/*
 * Keeps the tree of objects consistent as children, components and switches change. Parents own
 * their children, while the parent and scene pointers going back up are plain ones that are
 * updated on each move. AddChild and SetActive settle links and activity flags first and call
 * RefreshActivity last, because that can run component hooks that look at the tree. The version
 * counters tell holders of derived lists, such as ComponentWalk, when to rebuild.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace Engine {

namespace {
void setSceneRecursive(GameObject& object, Scene* scene) {
    object.SetScene(scene);
    for (auto& child : object.Children()) setSceneRecursive(*child, scene);
}
// A divisor near zero returns `a` undivided: world scale 2 under a parent scale of 0 gives local
// scale 2, not infinity.
float safeDivide(float a, float b) {
    return std::abs(b) < 1e-12f ? a : a / b;
}
}  // namespace

std::uint64_t GameObject::s_hierarchyVersion = 1;
std::uint64_t GameObject::s_shapeVersion = 1;

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}
GameObject::~GameObject() {
    // ComponentWalk keeps raw pointers to objects and components, so a destroyed object must make
    // its list stale.
    NoteShapeChange();
}

void GameObject::updateHierarchyActivity() {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    // Stopping here is enough: a child's flag depends on this object only through the value that
    // did not change.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (auto& child : m_children) child->updateHierarchyActivity();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The shape version stays as it is, since ComponentWalk lists inactive objects too and checks
    // activity when it calls.
    ++s_hierarchyVersion;
    updateHierarchyActivity();
    RefreshActivity();
}

int GameObject::SiblingIndex() const {
    // A root reports 0 whatever its place among the scene's roots.
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    std::size_t length = 0;
    for (const GameObject* o = this; o; o = o->m_parent) {
        chain.push_back(o);
        length += o->m_name.size() + 1;
    }
    std::string path;
    path.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The second test matters when the root's name is empty: a child "A" still gives "/A".
        if (!path.empty() || it != chain.rbegin()) path += '/';
        path += (*it)->m_name;
    }
    return path;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    NoteShapeChange();
    child->m_parent = this;
    ref.m_transform.ParentChanged();
    m_children.push_back(std::move(child));
    // A tree shares one scene: one that already has this one's (none, while content is being built) keeps it.
    if (ref.m_scene != m_scene) setSceneRecursive(ref, m_scene);
    ref.updateHierarchyActivity();
    ref.RefreshActivity();
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // World values are read before the detach, as they depend on the old parent.
    const glm::vec3 worldPosition = m_transform.Position();
    const glm::quat worldRotation = m_transform.Rotation();
    const glm::vec3 worldScale = m_transform.LossyScale();

    std::unique_ptr<GameObject> self;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        // Ownership moves into `self` before the slot is erased; erasing it while it still held
        // the object would destroy the object mid-call.
        self = std::move(*it);
        siblings.erase(it);
    } else if (m_scene) {
        self = m_scene->DetachRoot(*this);
    }
    if (!self) return;  // a free object that nobody owns cannot be moved
    NoteShapeChange();
    m_parent = nullptr;
    m_transform.ParentChanged();
    updateHierarchyActivity();
    Scene* scene = m_scene;
    if (parent) {
        self->m_parent = parent;
        parent->m_children.push_back(std::move(self));
        setSceneRecursive(*this, parent->m_scene);
        updateHierarchyActivity();
    } else if (scene) {
        scene->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        m_transform.SetPosition(worldPosition);
        m_transform.SetRotation(worldRotation);
        // Divides out the new parent's scale: world 6 under a parent of 3 becomes local 2.
        glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1.0f);
        m_transform.SetLocalScale({safeDivide(worldScale.x, parentScale.x),
                                   safeDivide(worldScale.y, parentScale.y),
                                   safeDivide(worldScale.z, parentScale.z)});
    }
    // Runs after the transform is restored, so hooks started from here see the final position.
    RefreshActivity();
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

GameObject* GameObject::FindPath(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    // For "a/b" the parts start at 0 and 2. An empty path, or the end of "a/", looks for a child
    // with an empty name.
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        current = current->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

Scene* GameObject::GetScene() const {
    return m_scene;
}

void GameObject::RefreshActivity() {
    if (!m_scene || !m_scene->Started()) return;
    // Loops by index and rereads the size, because a hook may add components or children and
    // reallocate these vectors.
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->RefreshActivity();
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActivity();
}

void GameObject::addComponent(std::unique_ptr<Component> component) {
    component->Attach(*this);
    // A kept null answer may now be wrong, as the new component could match that type.
    m_lookups.clear();
    NoteShapeChange();
    Component& ref = *component;
    m_components.push_back(std::move(component));
    // `ref` stays valid as the vector holds only the pointer. In a started scene, Awake and
    // OnEnable can run before AddComponent returns.
    if (m_scene && m_scene->Started()) ref.RefreshActivity();
}

}  // namespace Engine
