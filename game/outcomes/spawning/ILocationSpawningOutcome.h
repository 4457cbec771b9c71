#pragma once

#include "game/actors/VisualData.h"
#include "game/outcomes/spawning/CarpetData.h"
#include "game/outcomes/spawning/GradientColors.h"

namespace Engine {
class Material;
}

namespace Gameplay::Outcomes::Spawning {

// What a location is built from: which of its optional parts show, the ground's colours and material,
// the walls' look (only its mesh and materials are used), the podium's material and the carpet.
class ILocationSpawningOutcome {
  public:
    virtual ~ILocationSpawningOutcome() = default;

    virtual bool NeedDecor() const = 0;
    virtual bool NeedColumn() const = 0;
    virtual const GradientColors& MainGroundColors() const = 0;
    virtual Engine::Material* GroundMaterial() const = 0;
    virtual Engine::Material* PodiumMaterial() const = 0;
    virtual const VisualData& WallData() const = 0;
    virtual bool NeedCarpet() const = 0;
    virtual const Spawning::CarpetData& CarpetData() const = 0;
};

}  // namespace Gameplay::Outcomes::Spawning
