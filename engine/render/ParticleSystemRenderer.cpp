/*
 * Registers the particle renderer as a component type; its members all come from Renderer.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::ParticleSystemRenderer);
