/*
 * Changes one component of a position or scale by reading the whole vector, replacing the given
 * axis (0 is x, 1 is y, 2 is z) and writing it back. Three helpers do this for world position,
 * local position and local scale, and the public setters only choose the helper and the axis.
 * Snapping instead changes the parent and then clears the local pose.
 */
#include "framework/extensions/TransformExtension.h"

#include "engine/scene/GameObject.h"

namespace Quillon::Extensions {

namespace {
void setWorld(Engine::Transform& transform, int axis, float value) {
    // This works in world space, so under a rotated parent a change of one axis can alter several
    // local components.
    glm::vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}
void setLocal(Engine::Transform& transform, int axis, float value) {
    glm::vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}
void setScale(Engine::Transform& transform, int axis, float value) {
    glm::vec3 scale = transform.LocalScale();
    scale[axis] = value;
    transform.SetLocalScale(scale);
}
}  // namespace

void TransformExtension::SetX(Engine::Transform& transform, float x) {
    setWorld(transform, 0, x);
}
void TransformExtension::SetY(Engine::Transform& transform, float y) {
    setWorld(transform, 1, y);
}
void TransformExtension::SetZ(Engine::Transform& transform, float z) {
    setWorld(transform, 2, z);
}
void TransformExtension::SetLocalX(Engine::Transform& transform, float x) {
    setLocal(transform, 0, x);
}
void TransformExtension::SetLocalY(Engine::Transform& transform, float y) {
    setLocal(transform, 1, y);
}
void TransformExtension::SetLocalZ(Engine::Transform& transform, float z) {
    setLocal(transform, 2, z);
}
void TransformExtension::SetLocalScaleX(Engine::Transform& transform, float x) {
    setScale(transform, 0, x);
}
void TransformExtension::SetLocalScaleY(Engine::Transform& transform, float y) {
    setScale(transform, 1, y);
}
void TransformExtension::SetLocalScaleZ(Engine::Transform& transform, float z) {
    setScale(transform, 2, z);
}

void TransformExtension::SnapToPoint(Engine::Transform& transform, Engine::Transform& target) {
    // The parent comes first because the local pose set below is measured from it.
    transform.gameObject().SetParent(&target.gameObject());
    transform.SetLocalPosition(glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation. The local scale is not
    // set here.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void TransformExtension::SnapToPointWithScaleReset(Engine::Transform& transform, Engine::Transform& target) {
    SnapToPoint(transform, target);
    // This is 1 relative to the target, so the world size still follows the target's own scale.
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Quillon::Extensions
