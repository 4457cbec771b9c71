#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the mesh filter on the same object with its materials (see Renderer). Without a
// mesh filter, or with an empty mesh, it draws nothing.
class MeshRenderer final : public Renderer {};

}  // namespace Engine
