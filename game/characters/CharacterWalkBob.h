#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class NavMeshAgent;
}

namespace Gameplay::Characters {

// Bobs a character's body up and down in step while its agent walks: one hop a stride, higher the faster
// it goes, settling back on the ground within a few frames once it stops. It moves the local position of
// its own object (the "Visual" body), which nothing else animates.
class CharacterWalkBob final : public Engine::Component {
  public:
    static constexpr float StrideLength = 0.8f;  // units walked per hop
    static constexpr float Height = 0.07f;       // units, at full speed

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    Engine::NavMeshAgent* m_agent = nullptr;
    float m_phase = 0.0f;
    float m_lift = 0.0f;
};

}  // namespace Gameplay::Characters
