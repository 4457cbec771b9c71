#pragma once

#include <vector>

#include "framework/services/static_data/RewardButtonType.h"

namespace Engine {
class FieldVisitor;
}

namespace Quillon::Services::StaticData {

class RewardButtonDataConfig;

// The looks of the rewarded-ad buttons, one config per button type, looked up by type.
class RewardButtonDataProvider {
  public:
    // The first config of that type, or null with a logged line when none was added.
    RewardButtonDataConfig* GetConfig(RewardButtonType type) const;

    void Fields(Engine::FieldVisitor& f);

  private:
    // Replaces the configs by every loaded RewardButtonDataConfig; the authored array is what play uses.
    void fetchConfigs();

    std::vector<RewardButtonDataConfig*> m_Configs;
};

}  // namespace Quillon::Services::StaticData
