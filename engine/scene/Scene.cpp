/*
 * Owns the root objects and drives them in bulk: starting and stopping refresh each root's
 * activity, while the per-frame calls hand the root list to one walk each. The scene started last
 * stays in a file-wide pointer until it is destroyed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {
Scene* s_active = nullptr;

void validate(GameObject& object) {
    // The size is read again on each pass, so components an OnValidate appends are validated too.
    for (std::size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->OnValidate();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) validate(object.Child(i));
}

void setScene(GameObject& object, Scene* scene) {
    object.SetScene(scene);
    for (auto& child : object.Children()) setScene(*child, scene);
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    Stop();
    if (s_active == this) s_active = nullptr;
}

void Scene::Stop() {
    if (!m_started) return;
    // Set before the refresh, so code run by it sees Stopping() as true while Started() still
    // holds.
    m_stopping = true;
    for (std::size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->RefreshActivity();
    m_started = false;
}

Scene* Scene::Active() {
    return s_active;
}

GameObject& Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // Taken before the move empties the pointer; it stays valid when m_roots grows, since only the
    // pointers move.
    GameObject& ref = *object;
    m_roots.push_back(std::move(object));
    GameObject::NoteShapeChange();
    setScene(ref, this);
    ref.RefreshActivity();
    return ref;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == &object; });
    if (it == m_roots.end()) return nullptr;
    // Moved out first, as erase would otherwise destroy the object.
    auto owned = std::move(*it);
    m_roots.erase(it);
    GameObject::NoteShapeChange();
    return owned;
}

void Scene::Start() {
    if (m_started) return;
    // Set before validation, so OnValidate can already reach this scene through Active().
    s_active = this;
    for (std::size_t i = 0; i < m_roots.size(); ++i) validate(*m_roots[i]);
    m_started = true;
    for (std::size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->RefreshActivity();
}

void Scene::Update() {
    m_update.Run(m_roots);
}

void Scene::FixedUpdate() {
    m_fixedUpdate.Run(m_roots);
}

void Scene::ResumeRoutines() {
    m_resumeRoutines.Run(m_roots);
}

GameObject* Scene::Find(const std::string& path) const {
    // "Canvas/Hud" splits into the root "Canvas" and the rest "Hud". Roots may share a name: when
    // one lacks the rest of the path, the next is tried.
    std::size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (auto& root : m_roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string::npos) return root.get();
        if (GameObject* found = root->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Engine
