#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/services/levels/ILevelProvider.h"

namespace Quillon::Services::Levels {

// Holds every level component on its object and below it, inactive ones included, in scene order;
// gathered when the scene is validated (levels usually start switched off).
class LevelProvider final : public Engine::Component, public ILevelProvider {
  public:
    int Amount() const override { return static_cast<int>(m_Levels.size()); }
    const std::vector<LevelComponentBase*>& Levels() const override { return m_Levels; }

    void OnValidate() override;

  private:
    std::vector<LevelComponentBase*> m_Levels;
};

}  // namespace Quillon::Services::Levels
