#pragma once

#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"

namespace Engine {
class Texture;
}

namespace Gameplay::Outcomes::Spawning {

// A named character in `characterTexture` walks to the stranger's point by the gate and waits there,
// frozen, for a later outcome to let it in or send it off; the outcome goes on 0.5 s after the arrival.
class SpawnSpecificAndWaitNearDoor final : public SpecificCharacterSpawningOutcomeBase {
  public:
    void Fields(Engine::FieldVisitor& f) override;

  protected:
    float _delayCompletion() const override { return 0.5f; }
    Characters::SpecificCharacter* SpawnCharacter() override;
    std::optional<glm::vec3> GetTargetPosition() override;
    void SetCharacterStateOnArrived() override;

  private:
    Engine::Texture* characterTexture = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
