#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/CharacterType.h"

namespace Gameplay::Characters::Control {
class CharacterAllocator;
}

namespace Gameplay::Levels {

// The named characters already at the venue when a level starts, in order. Each is placed at a random
// point within 4 units of the level's centre on the ground plane and starts out standing idle.
class InitialCharacterSpawner final : public Engine::Component {
  public:
    const std::vector<Characters::CharacterType>& CharacterTypes() const { return characterTypes; }

    void Spawn(Characters::Control::CharacterAllocator& characterAllocator, const glm::vec3& center);

    void Fields(Engine::FieldVisitor& f) override;

  private:
    std::vector<Characters::CharacterType> characterTypes;
};

}  // namespace Gameplay::Levels
