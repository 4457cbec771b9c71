#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The local-to-world matrix is
// kept until this transform, one above it or its parent changes (a change marks everything below stale,
// so a read after it works the product out again from the root down: the same product, in the same
// order, as working it out afresh). Other world values are derived through the parent chain on read.
// WorldStamp() changes whenever the world matrix may have changed: code that keeps something worked out
// from it may compare stamps, taken after reading it, instead of reading the matrix again.
class Transform {
  public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    std::uint64_t WorldStamp() const { return m_worldStamp; }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;  // world, degrees
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Turns a world point into this transform's local space. With a zero scale on an axis that axis
    // collapses; the point's component along it becomes 0 instead of infinity.
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Scene plumbing: the object's parent changed.
    void ParentChanged() { moved(); }

  private:
    // Marks the world matrix of this transform and of everything below it stale. A stale transform's
    // descendants are all stale already (reading one works out every transform above it), so the marking
    // stops there.
    void moved();

    static std::uint64_t s_stamps;

    GameObject& m_owner;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_world{1.0f};
    mutable bool m_worldStale = true;
    std::uint64_t m_worldStamp = 0;
};

}  // namespace Engine
