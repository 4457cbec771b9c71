/*
 * Fits a root canvas to the screen and then has the layout groups below it arrange themselves. The
 * order matters: groups work from the canvas rectangle, so fitScreen runs first. The canvas list
 * in RefreshAll and the group list in each canvas are both rebuilt when the hierarchy version
 * changes. Nested canvases do no work of their own in Refresh, since the root's group list already
 * reaches below them.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Canvas);

namespace Engine {

namespace {
// A zero divisor gives back the dividend, so a parent flattened to scale 0 on one axis puts no
// infinity into the local scale.
float safeDivide(float a, float b) {
    return b == 0.0f ? a : a / b;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    return &const_cast<Canvas*>(this)->RootCanvas() == this;
}

// Walks to the very top without stopping at the first canvas found, so the outermost one wins,
// disabled ones included.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return *root;
}

// Nested canvases take the root's factor. A disabled scaler is passed over for the authored
// factor, and zero or negative results become 1, because fitScreen divides by this value.
float Canvas::ScaleFactor() const {
    Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (&root != this) return root.ScaleFactor();
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    const float factor = scaler && scaler->Enabled() ? scaler->ScaleFactor() : m_scaleFactor;
    return factor > 0.0f ? factor : 1.0f;
}

void Canvas::fitScreen() {
    RectTransform& rect = RectTransform::Require(gameObject());
    const float factor = ScaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // With both anchors on the same point, the size delta is the whole size. A 1600x1200 screen at
    // factor 2 gives a rectangle of 800x600 units centred at pixel (800, 600).
    rect.SetAnchorMin(glm::vec2(0.0f));
    rect.SetAnchorMax(glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(screen / factor);
    Transform& t = transform();
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GameObject* parent = gameObject().Parent();
    // The parent's scale is divided out so that the world scale equals the factor: factor 2 below
    // a parent scaled 0.5 needs a local scale of 4.
    const glm::vec3 above = parent ? parent->transform().LossyScale() : glm::vec3(1.0f);
    t.SetLocalScale({safeDivide(factor, above.x), safeDivide(factor, above.y), safeDivide(factor, above.z)});
}

void Canvas::Refresh() {
    if (!IsRootCanvas()) return;
    fitScreen();
    // Parents come before their children in this list, so a group arranges children already sized by
    // the group above it.
    if (m_groupsVersion != GameObject::HierarchyVersion()) {
        m_groups = gameObject().GetComponentsInChildren<LayoutGroup>();
        m_groupsVersion = GameObject::HierarchyVersion();
    }
    for (LayoutGroup* group : m_groups)
        if (group->Enabled()) group->Refresh();
}

void Canvas::RefreshAll(const Scene& scene) {
    // The scene's active canvases, kept while the tree stays the same.
    static const Scene* s_scene = nullptr;
    static std::uint64_t s_version = 0;
    static std::vector<Canvas*> s_canvases;
    if (s_scene != &scene || s_version != GameObject::HierarchyVersion()) {
        s_canvases = scene.FindObjectsOfType<Canvas>();
        s_scene = &scene;
        s_version = GameObject::HierarchyVersion();
    }
    for (Canvas* canvas : s_canvases)
        if (canvas->Enabled()) canvas->Refresh();
}

void Canvas::Fields(FieldVisitor& f) {
    f.Field("sortingOrder", sortingOrder);
    f.Field("scaleFactor", m_scaleFactor);
}

void Canvas::OnValidate() {
    RectTransform::Require(gameObject());
    Refresh();
}

}  // namespace Engine
