#pragma once

#include "game/characters/EntertainmentActionType.h"
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"

namespace Engine {
class Texture;
}

namespace Gameplay::Outcomes::Spawning {

// The entertainer (the scene's EntertainmentGuy, whatever `type` names) appears at the spawning point in
// `characterTexture`, with the hat and the clown costume switched on or off by their flags on every run,
// walks to the stage point and performs `entertainmentAction`. 5 s after the arrival the outcome goes on
// and, in the same moment, the entertainer walks back to where it appeared and is hidden there.
class EntertainmentGuySpawningOutcome final : public SpecificCharacterSpawningOutcomeBase {
  public:
    void Fields(Engine::FieldVisitor& f) override;

  protected:
    float _delayCompletion() const override { return 5.0f; }
    Characters::SpecificCharacter* SpawnCharacter() override;
    std::optional<glm::vec3> GetTargetPosition() override;
    void SetCharacterStateOnArrived() override;
    void OnTimerRunOut() override;

  private:
    Engine::Texture* characterTexture = nullptr;
    bool needHat = false;
    bool needClown = false;
    Characters::EntertainmentActionType entertainmentAction = Characters::EntertainmentActionType::Speaking;

    glm::vec3 _spawnPoint{0.0f};
};

}  // namespace Gameplay::Outcomes::Spawning
