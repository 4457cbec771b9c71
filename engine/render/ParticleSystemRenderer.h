#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the particles of the particle system on the same object as billboards facing the camera, shaded
// by its first material: the material's colour and main texture ("_BaseMap"), times the system's start
// colour. Without a material, or without a main texture, a particle is a soft round dot.
class ParticleSystemRenderer final : public Renderer {};

}  // namespace Engine
