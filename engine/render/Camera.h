#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

// A perspective view of the scene from its object: it looks along the transform's forward (+z) with
// its up (+y), the scene's axes being left-handed (x right, y up, z forward). The vertical field of view
// is in degrees; the aspect is the screen's (Engine::Screen). Cameras draw by ascending depth, ties in
// scene order; the first one clears the screen to its background colour, the later ones clear only
// depth, so they draw over it. Screen points are pixels with the origin at the bottom left.
class Camera final : public Component {
  public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;

    // The first camera of the running scene, in scene order, that is enabled on an active object; null
    // when there is none.
    static Camera* main();

    float aspect() const;
    // World to the camera's space as OpenGL wants it (right-handed, looking down -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // The ray from the camera through a screen point, starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x and y in screen pixels; z the distance in front of the camera along its forward.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
