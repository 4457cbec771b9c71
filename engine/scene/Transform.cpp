/*
 * Stores local position, rotation and scale, and derives world values by recursing through the
 * parents. The setters funnel into moved(), which marks cached matrices stale downwards;
 * LocalToWorld() rebuilds them on demand, parents first. World setters convert their argument into
 * the parent's space and then use the local setters, so they follow the same path.
 */
#include "engine/scene/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Gives 0 for a scale too close to zero to divide by: 0.5 gives 2, 0 gives 0.
float safeInverse(float v) {
    return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v;
}
// Whether a value changes, bit for bit (a zero's sign and a not-a-number count).
bool differs(float a, float b) {
    // Comparing bits lets a repeated not-a-number count as unchanged, where != would report a
    // change on every call.
    return std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(b);
}
bool differs(const glm::vec3& a, const glm::vec3& b) {
    return differs(a.x, b.x) || differs(a.y, b.y) || differs(a.z, b.z);
}
bool differs(const glm::quat& a, const glm::quat& b) {
    return differs(a.w, b.w) || differs(a.x, b.x) || differs(a.y, b.y) || differs(a.z, b.z);
}
}  // namespace

std::uint64_t Transform::s_stamps = 0;

void Transform::moved() {
    // The stamp advances even when the matrix is already stale. Descendants then keep their old
    // stamps, which is enough for stamps taken after a read: that read would have cleared the
    // stale flags all the way up.
    m_worldStamp = ++s_stamps;
    if (m_worldStale) return;
    m_worldStale = true;
    for (const auto& child : m_owner.Children()) child->transform().moved();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (!differs(p, m_localPosition)) return;
    m_localPosition = p;
    moved();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    if (!differs(r, m_localRotation)) return;
    m_localRotation = r;
    moved();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    if (!differs(s, m_localScale)) return;
    m_localScale = s;
    moved();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(m_localRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::mat4 Transform::LocalMatrix() const {
    // Translation times rotation times scale, so a point is scaled first and moved last: with
    // scale 2, no rotation and position x = 1, local x = 3 becomes 7.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    if (m_worldStale) {
        GameObject* parent = m_owner.Parent();
        m_world = parent ? parent->transform().LocalToWorld() * LocalMatrix() : LocalMatrix();
        m_worldStale = false;
    }
    return m_world;
}

glm::vec3 Transform::Position() const {
    GameObject* parent = m_owner.Parent();
    // Only the parent's matrix is needed, because a transform's own rotation and scale do not move
    // its origin.
    return parent ? glm::vec3(parent->transform().LocalToWorld() * glm::vec4(m_localPosition, 1.0f))
                  : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    GameObject* parent = m_owner.Parent();
    // On an axis where a scale in the parent chain is zero, the local position becomes 0, whatever
    // world value was asked for.
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    GameObject* parent = m_owner.Parent();
    return parent ? parent->transform().Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    GameObject* parent = m_owner.Parent();
    // Cancels the parent's rotation from the left, the side on which Rotation() applies it. With
    // the parent turned 90 degrees about Y, a world turn of 120 about Y is stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->transform().Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
    return glm::degrees(glm::eulerAngles(Rotation()));
}

glm::vec3 Transform::LossyScale() const {
    GameObject* parent = m_owner.Parent();
    // A plain product per axis that ignores rotations between the levels: x scales of 2 and 3 give
    // 6 even if the child is turned.
    return parent ? parent->transform().LossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undo the chain one level at a time so a zero scale never produces an infinity.
    GameObject* parent = m_owner.Parent();
    glm::vec3 inParent = parent ? parent->transform().InverseTransformPoint(world) : world;
    // Undoes LocalMatrix() in reverse order: position, rotation, then scale. With scale 2 and
    // position x = 1, an incoming x of 7 becomes 6 and then 3.
    glm::vec3 p = glm::inverse(m_localRotation) * (inParent - m_localPosition);
    return {p.x * safeInverse(m_localScale.x), p.y * safeInverse(m_localScale.y),
            p.z * safeInverse(m_localScale.z)};
}

}  // namespace Engine
