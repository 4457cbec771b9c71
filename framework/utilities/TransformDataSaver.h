#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Quillon::Utilities {

// A snapshot of a transform's parent, position and rotation that can be put back: Save keeps the local
// values or the world ones, and Restore re-parents first, then sets the kind of values it kept.
class TransformDataSaver {
  public:
    explicit TransformDataSaver(Engine::Transform& targetTransform) : m_TargetTransform(targetTransform) {}

    Engine::Transform* Parent() const { return m_Parent; }
    glm::vec3 Position() const { return m_Position; }
    glm::quat Rotation() const { return m_Rotation; }

    void Save(bool saveLocal);
    void Restore();

  private:
    Engine::Transform& m_TargetTransform;
    bool m_SaveLocal = false;
    Engine::Transform* m_Parent = nullptr;
    glm::vec3 m_Position{0.0f};
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Quillon::Utilities
