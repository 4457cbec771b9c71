#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/control/ICharacterHolder.h"
#include "game/characters/control/ICharacterRecycler.h"

namespace Quillon::Services::Tickable {
class ITickProcessorService;
}
namespace Gameplay::Characters::Reactions {
class ReactionConfig;
}

namespace Gameplay::Characters::Control {

// Owns every character of the scene: the named characters and the guests on its object and below
// (inactive ones included, in hierarchy order, gathered when the scene is validated). Start-up
// initialises them once (avoidance priorities 1, 2, 3, ... for named characters and 40, 41, ... for
// guests, in array order), then hides them all and stacks the guests in a pool: the last guest of the
// array ends on top, so guests are handed out from the end of the array toward its start. A character
// handed back is hidden; a guest goes back on top of the pool, never twice. The reaction emoji and the
// tick processor may be missing; then the characters go without them.
class CharacterHolder final : public Engine::Component, public ICharacterHolder, public ICharacterRecycler {
  public:
    static constexpr int FirstSpecificPriority = 1;
    static constexpr int FirstDummyPriority = 40;

    void Init(const Reactions::ReactionConfig* reactionConfig,
              Quillon::Services::Tickable::ITickProcessorService* tickProcessorService);

    bool TryGetDummy(DummyCharacter*& guest) override;
    using ICharacterHolder::GetMain;
    SpecificCharacter* GetMain(CharacterType characterType) override;
    void ReturnCharcter(CharacterBase* character) override;
    void ResetAll() override;

    const std::vector<SpecificCharacter*>& SpecificCharacters() const { return specificCharacters; }
    const std::vector<DummyCharacter*>& DummyCharacters() const { return dummyCharacters; }
    // The pooled guests, bottom first.
    const std::vector<DummyCharacter*>& Pool() const { return _dummyCharacterPool; }

    void OnValidate() override { SetRefs(); }
    void SetRefs();

  protected:
    SpecificCharacter* GetMain(const std::function<bool(SpecificCharacter*)>& isOfClass,
                               const std::string& className) override;

  private:
    void ResetMain();
    void ResetDummies();

    std::vector<SpecificCharacter*> specificCharacters;
    std::vector<DummyCharacter*> dummyCharacters;
    std::vector<DummyCharacter*> _dummyCharacterPool;
};

}  // namespace Gameplay::Characters::Control
