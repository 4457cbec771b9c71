#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine {

class ParticleSystem;

// Where a particle system's particles are at a moment, for drawing them as billboards. The simulation
// is a function of time since the last play: particles leave the system's position at the system's rate,
// each in its own direction up and outwards within its cone (the same directions every run, taken from
// the object's path), drift up, grow a little and fade out over their life. A system emits while it plays: a
// looping one for ever, another for its duration. Distances and sizes scale with the object's scale.
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 0.0f;
    glm::vec4 color{1.0f};  // the system's start colour, its alpha faded with age
};

std::vector<Billboard> ParticleBillboards(const ParticleSystem& system, double now);

}  // namespace Engine
