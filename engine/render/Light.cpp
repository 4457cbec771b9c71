/*
 * Registers the light as a component type and exposes its colour and intensity to field visitors.
 */
#include "engine/render/Light.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Light);

namespace Engine {

void Light::Fields(FieldVisitor& f) {
    f.Field("color", color);
    f.Field("intensity", intensity);
}

}  // namespace Engine
