/*
 * Derives a rectangle's size from its parent's size, its anchors and its size delta, and keeps its
 * position in the object's Transform, from which the anchored position is computed back. Sizes are
 * cached against a generation shared by all rect transforms and the hierarchy version, so a change
 * to either makes them recompute on demand. The shape setters go through reshape, which keeps
 * anchored positions steady while local positions move. A position that is still pending is
 * applied by the first call that needs it, or by OnValidate or Awake.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::RectTransform);

namespace Engine {

namespace {
glm::vec2 lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}
}  // namespace

std::uint64_t RectTransform::s_generation = 1;

// Starts with a pending position of zero, so a new rectangle is placed on its anchor reference
// when first read or awakened.
RectTransform::RectTransform() : m_pendingPosition(glm::vec2(0.0f)) {
    ++s_generation;
}

RectTransform::~RectTransform() {
    ++s_generation;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // Walks to the top without stopping, so the last canvas found, the highest one, wins.
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

RectTransform& RectTransform::Require(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

// Without a parent rectangle the anchors contribute nothing and the size is just the size delta.
glm::vec2 RectTransform::parentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::size() const {
    const std::uint64_t hierarchy = GameObject::HierarchyVersion();
    if (m_sizeGeneration != s_generation || m_sizeHierarchy != hierarchy) {
        // A parent 800 wide with anchors at 0.25 and 0.75 and a delta of -20 gives 800 * 0.5 - 20
        // = 380. The parent's size comes through the same cache, recursing upwards as needed.
        m_size = parentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
        m_sizeGeneration = s_generation;
        m_sizeHierarchy = hierarchy;
    }
    return m_size;
}

Rect RectTransform::GetRect() const {
    const glm::vec2 s = size();
    // The pivot is the local origin: a 100 by 40 rectangle with pivot (0.5, 0) starts at (-50, 0).
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect area = parent->GetRect();
    // The point between the anchors, at the pivot's fraction, in the parent's local space. For a
    // parent 200 wide with a central pivot, anchors 0 and 1 and an own pivot of 0.25, x is -100 +
    // 0.25 * 200 = -50.
    return area.Min() + lerp(m_anchorMin, m_anchorMax, m_pivot) * area.Size();
}

// Called from const readers, so merely asking for a position or corners can move the Transform. It
// needs only the parent's size and pivot, not the parent's position.
void RectTransform::applyPending() const {
    if (!m_pendingPosition) return;
    const glm::vec2 position = *m_pendingPosition;
    m_pendingPosition.reset();
    placeAt(position);
}

void RectTransform::placeAt(glm::vec2 anchoredPosition) const {
    const glm::vec2 local = anchorReference() + anchoredPosition;
    Transform& t = transform();
    // Depth is left as it was; anchoring governs x and y alone.
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
}

glm::vec2 RectTransform::AnchoredPosition() const {
    applyPending();
    const glm::vec3 local = transform().LocalPosition();
    return glm::vec2(local.x, local.y) - anchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // A pending position left here would overwrite the new one at the next read.
    m_pendingPosition.reset();
    placeAt(value);
}

template <class F>
void RectTransform::reshape(F&& change) {
    std::vector<std::pair<RectTransform*, glm::vec2>> kept;
    // Positions must be read before the change, because they are measured from references that the
    // change moves.
    for (RectTransform* rect : gameObject().GetComponentsInChildren<RectTransform>(true))
        kept.emplace_back(rect, rect->AnchoredPosition());
    change();
    // Has to come before the placing below, which would otherwise use cached sizes. If a parent
    // with pivot 0 grows from 100 to 200, a child anchored at 1 with position -10 moves from local
    // 90 to 190.
    ++s_generation;
    for (auto& [rect, position] : kept) rect->placeAt(position);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    // An equal value is skipped, which spares every rectangle a size recomputation.
    if (value != m_anchorMin) reshape([&] { m_anchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (value != m_anchorMax) reshape([&] { m_anchorMax = value; });
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value != m_pivot) reshape([&] { m_pivot = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value != m_sizeDelta) reshape([&] { m_sizeDelta = value; });
}

// Distance from the lower anchor to the lower corner: position 5, delta 20 and pivot 0.5 give -5,
// and OffsetMax gives 15.
glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_sizeDelta * m_pivot;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot);
}

// Moves the lower corner and keeps the upper one. Setting 5 in that example shifts by 10: position
// becomes 10 and delta 10, so OffsetMax is still 15.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMin();
    const glm::vec2 position = AnchoredPosition() + shift * (glm::vec2(1.0f) - m_pivot);
    SetSizeDelta(m_sizeDelta - shift);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMax();
    // The pivot moves by its own fraction of the shift, which leaves OffsetMin unchanged.
    const glm::vec2 position = AnchoredPosition() + shift * m_pivot;
    SetSizeDelta(m_sizeDelta + shift);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int a = static_cast<int>(axis);
    glm::vec2 delta = m_sizeDelta;
    // Inverts the formula in size(): 380 under an 800 wide parent with anchors 0.25 and 0.75 needs
    // a delta of -20.
    delta[a] = value - parentSize()[a] * (m_anchorMax[a] - m_anchorMin[a]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    glm::vec2 anchorMin = m_anchorMin;
    glm::vec2 anchorMax = m_anchorMax;
    // Both anchors meet on the chosen edge, so the delta on this axis is the full size and no
    // longer follows the parent's. The other axis keeps its values.
    anchorMin[a] = anchorMax[a] = fromEnd ? 1.0f : 0.0f;
    glm::vec2 delta = m_sizeDelta;
    delta[a] = value;
    glm::vec2 position = AnchoredPosition();
    // y grows upwards, so insets from the top or right are negative. With pivot 0.5, inset 10 and
    // size 40 from the top give -10 - 20 = -30; from the left they give 10 + 20 = 30.
    position[a] = fromEnd ? -inset - value * (1.0f - m_pivot[a]) : inset + value * m_pivot[a];
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    // Must precede reading the matrix, which would otherwise lack the pending move.
    applyPending();
    const Rect r = GetRect();
    const glm::mat4 toWorld = transform().LocalToWorld();
    auto world = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Lower left, upper left, upper right, lower right in local space; the methods below rely on
    // this order.
    return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y)};
}

// The upright box around the corners, so a rotated rectangle reports more than it covers: a square
// of side 100 turned by 45 degrees gives about 141 each way.
Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    glm::vec2 lo(corners[0].x, corners[0].y);
    glm::vec2 hi = lo;
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c.x, c.y));
        hi = glm::max(hi, glm::vec2(c.x, c.y));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenCenter() const {
    const auto corners = WorldCorners();
    return (glm::vec2(corners[0].x, corners[0].y) + glm::vec2(corners[2].x, corners[2].y)) * 0.5f;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
    // The drawn rectangle is a parallelogram on the screen: solve point = c0 + a·u + b·v.
    const auto corners = WorldCorners();
    const glm::vec2 origin(corners[0].x, corners[0].y);
    const glm::vec2 u = glm::vec2(corners[3].x, corners[3].y) - origin;
    const glm::vec2 v = glm::vec2(corners[1].x, corners[1].y) - origin;
    const float det = u.x * v.y - u.y * v.x;
    // A rectangle collapsed to a line or a point on the screen has no solution and contains
    // nothing.
    if (std::abs(det) < 1e-6f) return false;
    const glm::vec2 d = point - origin;
    // With u = (100, 0), v = (0, 50) and d = (25, 10), det is 5000, a is 0.25 and b is 0.2:
    // inside, since both lie between 0 and 1.
    const float a = (d.x * v.y - d.y * v.x) / det;
    const float b = (u.x * d.y - u.y * d.x) / det;
    constexpr float edge = 1e-5f;
    return a >= -edge && a <= 1.0f + edge && b >= -edge && b <= 1.0f + edge;
}

void RectTransform::Fields(FieldVisitor& f) {
    f.Field("anchorMin", m_anchorMin);
    f.Field("anchorMax", m_anchorMax);
    f.Field("pivot", m_pivot);
    f.Field("sizeDelta", m_sizeDelta);
    // The visitor may have written any of the shape fields directly, bypassing reshape, so cached
    // sizes are dropped here.
    ++s_generation;
    glm::vec2 position = m_pendingPosition ? *m_pendingPosition : AnchoredPosition();
    f.Field("anchoredPosition", position);
    // Left pending rather than placed, so it is resolved against the parent as it stands when
    // applied.
    m_pendingPosition = position;
}

void RectTransform::OnValidate() {
    applyPending();
}
void RectTransform::Awake() {
    applyPending();
}

}  // namespace Engine
