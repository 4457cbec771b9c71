#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class ParticleSystemRenderer;
class Sprite;
}  // namespace Engine

namespace Gameplay::Characters::Reactions {

// The emoji that pops up above a character's head: a particle effect whose own material (not the shared
// one) takes the emoji's picture each time it plays.
class ReactionEffect final : public Engine::Component {
  public:
    // Shows the emoji; nothing when there is none.
    void Play(const Engine::Sprite* emoji);

    void OnValidate() override;

  private:
    Engine::ParticleSystem* reactionVFX = nullptr;
    Engine::ParticleSystemRenderer* particleSystemRenderer = nullptr;
};

}  // namespace Gameplay::Characters::Reactions
