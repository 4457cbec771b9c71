#pragma once

#include <memory>

#include "game/characters/CharacterType.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::Spawning {

class StrangerFightingOutcome;

// Decides about the stranger waiting at the gate (brought there by an earlier outcome): let in, it walks
// to the centre and mingles like a guest, or fights the groom first (`needFight`) and then leaves; kept
// out, it is taken away on the spot by the police (`takenByPolice`) or walks off. The outcome goes on
// 1 s after its action, or 1 s after the fight ends. Every run looks the groom up (a missing groom is
// logged even when no fight follows). A stranger who is not there, or a fight without a groom, is logged
// by the lookup and the outcome goes on after 1 s with nobody moved.
class StrangerOutcome final : public Outcome {
  public:
    static constexpr float CompletionDelay = 1.0f;
    static constexpr float SampleDistance = 3.0f;

    StrangerOutcome();
    ~StrangerOutcome() override;

    void Fields(Engine::FieldVisitor& f) override;
    Characters::CharacterType SpawnedCharacter() const { return _spawnedCharacter; }

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    void CompleteOutcome();

    Characters::CharacterType _spawnedCharacter = Characters::CharacterType::Stranger;
    bool canComeIn = false;
    bool needFight = false;
    bool takenByPolice = false;

    std::function<void()> _finalAction;
    std::shared_ptr<StrangerFightingOutcome> _strangerFightingOutcome;
};

}  // namespace Gameplay::Outcomes::Spawning
