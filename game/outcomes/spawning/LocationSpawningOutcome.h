#pragma once

#include <functional>

#include "game/outcomes/Outcome.h"
#include "game/outcomes/spawning/ILocationSpawningOutcome.h"

namespace Quillon::Services::Levels {
class ILevelService;
}

namespace Gameplay::Outcomes::Spawning {

// Builds the playing level's location from its authored description (see LocationActor::Show) and carries
// on 0.25 s after the location reports that it stands, about 2.55 s after the run began. Without a
// location the miss is logged, nothing is built, and the run still carries on after those 2.55 s.
class LocationSpawningOutcome final : public Outcome, public ILocationSpawningOutcome {
  public:
    static constexpr float CompletionDelay = 0.25f;

    bool NeedDecor() const override { return _needDecor; }
    bool NeedColumn() const override { return _needColumn; }
    const GradientColors& MainGroundColors() const override { return _mainGroundColors; }
    Engine::Material* GroundMaterial() const override { return _groundMaterial; }
    Engine::Material* PodiumMaterial() const override { return _podiumMaterial; }
    const Gameplay::VisualData& WallData() const override { return _wallData; }
    bool NeedCarpet() const override { return _needCarpet; }
    const Spawning::CarpetData& CarpetData() const override { return _carpetData; }

    // The location's report: the final action follows 0.25 s later.
    void OnBuilded();

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    bool _needDecor = false;
    bool _needColumn = false;
    GradientColors _mainGroundColors;
    Engine::Material* _groundMaterial = nullptr;
    Gameplay::VisualData _wallData;
    Engine::Material* _podiumMaterial = nullptr;
    bool _needCarpet = false;
    Spawning::CarpetData _carpetData;

    std::function<void()> _finalAction;
    Quillon::Services::Levels::ILevelService* _levelService = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
