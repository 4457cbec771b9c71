#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "game/characters/CharacterType.h"
#include "game/characters/control/CharacterAllocator.h"
#include "game/characters/control/CharacterControl.h"
#include "game/characters/reactions/ReactionConfig.h"
#include "support/EngineTest.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Quillon::Services::Tickable {
class TickProcessorService;
}
namespace Gameplay::Characters {
class CharacterBase;
class DummyCharacter;
class SpecificCharacter;
}  // namespace Gameplay::Characters
namespace Gameplay::Characters::Control {
class CharacterHolder;
}

namespace Testing {

// A 40 x 40 walkable floor with a tick processor, four roaming points around the middle and a holder
// with the given named characters (in order) and `guests` guests, each built as the shipped ones are:
// an agent on the character, a "Visual" body with a "Minion" mesh, an emoji effect and a player of a
// few effects. Start() starts the scene and initialises the holder with an emoji for Good, Bad and
// Laughing; the allocator and the control of one level come with it.
class CharacterScene : public EngineTest {
  protected:
    struct Named {
        std::string
            kind;  // "SpecificCharacter", "Photographer", "Priest", "EntertainmentGuy", "Bride", "Stranger"
        Gameplay::Characters::CharacterType type;
    };

    CharacterScene();
    ~CharacterScene() override;

    void Build(const std::vector<Named>& named, int guests);
    void Start();

    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    // How many emoji the character has shown.
    static std::size_t EmojiCount(const Gameplay::Characters::CharacterBase& character);
    static std::size_t EffectPlays(const Gameplay::Characters::CharacterBase& character,
                                   const std::string& effect);

    Engine::Sprite good, bad, laughing;
    Gameplay::Characters::Reactions::ReactionConfig reactions;
    Quillon::Services::Tickable::TickProcessorService* tickProcessor = nullptr;
    Gameplay::Characters::Control::CharacterHolder* holder = nullptr;
    std::vector<Engine::Transform*> roamingPoints;
    Engine::Transform* spawnPoint = nullptr;
    std::unique_ptr<Gameplay::Characters::Control::CharacterAllocator> allocator;
    std::unique_ptr<Gameplay::Characters::Control::CharacterControl> control;
};

}  // namespace Testing
