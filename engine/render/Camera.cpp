/*
 * Builds view and projection matrices from the camera's transform, its lens fields and the screen
 * size, and uses them to map points between screen and world. Nothing is cached: both mappings
 * rebuild the matrices when called, so a moved transform or a resized screen counts at once. The
 * two matrices must agree on handedness, which is why the view matrix flips z.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Camera);

namespace Engine {

Camera* Camera::main() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    for (Camera* camera : scene->FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::aspect() const {
    // A 1920x1080 screen gives about 1.78; a height of zero gives 1 instead of dividing by zero.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.Position();
    // Looking along the left-handed forward is looking down -z once z is flipped.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The flip stands on the left so that it acts after the view transform: a point 5 units ahead
    // goes from z = 5 to z = -5.
    return flip * glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec4 viewport(0.0f, 0.0f, static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height()));
    const glm::mat4 view = ViewMatrix();
    const glm::mat4 projection = ProjectionMatrix();
    // Window depth 0 is the near plane and 1 the far plane, so unprojecting both gives two points
    // on the ray.
    const glm::vec3 nearPoint = glm::unProject(glm::vec3(screenPoint, 0.0f), view, projection, viewport);
    const glm::vec3 farPoint = glm::unProject(glm::vec3(screenPoint, 1.0f), view, projection, viewport);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 viewport(0.0f, 0.0f, static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height()));
    const glm::vec3 projected = glm::project(world, ViewMatrix(), ProjectionMatrix(), viewport);
    // Measured along forward rather than taken from the projected depth, which is not linear. It
    // is negative for a point behind the camera, whose x and y then come out mirrored, so check z
    // before using them.
    const float distance = glm::dot(world - transform().Position(), transform().Forward());
    return {projected.x, projected.y, distance};
}

void Camera::Fields(FieldVisitor& f) {
    f.Field("fieldOfView", fieldOfView);
    f.Field("nearClipPlane", nearClipPlane);
    f.Field("farClipPlane", farClipPlane);
    f.Field("backgroundColor", backgroundColor);
    f.Field("depth", depth);
}

}  // namespace Engine
