/*
 * Registers the mesh renderer as a component type; its members all come from Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::MeshRenderer);
