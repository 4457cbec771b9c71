/*
 * Turns the agent's ground speed into a hopping height each frame, with a phase that follows
 * distance walked and a lift that follows speed.
 */
#include "game/characters/CharacterWalkBob.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Characters::CharacterWalkBob);

namespace Gameplay::Characters {

void CharacterWalkBob::Awake() {
    m_agent = gameObject().GetComponentInParent<Engine::NavMeshAgent>();
}

void CharacterWalkBob::Update() {
    float speed = 0.0f;
    if (m_agent && m_agent->IsActiveAndEnabled()) {
        const glm::vec3 v = m_agent->velocity();
        speed = std::hypot(v.x, v.z);
    }
    const float dt = Engine::Time::deltaTime();
    const float full = m_agent && m_agent->speed > 0.0f ? std::min(1.0f, speed / m_agent->speed) : 0.0f;
    // Ease the lift toward how fast the agent goes, so starting and stopping do not jump.
    m_lift += (full - m_lift) * std::min(1.0f, dt * 10.0f);
    // Walking 0.8 units adds pi, one full arch of |sin|, so hops follow distance rather than time;
    // wrapping at two pi leaves no jump.
    m_phase = std::fmod(m_phase + dt * speed / StrideLength * glm::pi<float>(), glm::two_pi<float>());
    // At half the agent's speed the lift settles at 0.5, so a hop peaks at 0.035 units.
    const float y = std::abs(std::sin(m_phase)) * Height * m_lift;
    transform().SetLocalPosition(glm::vec3(0.0f, y, 0.0f));
}

void CharacterWalkBob::OnDisable() {
    // The phase may stay as it is: with no lift the height is zero anyway.
    m_lift = 0.0f;
    transform().SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace Gameplay::Characters
