#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "framework/services/static_data/RewardButtonType.h"

namespace Quillon::Services::StaticData {

// The looks of one rewarded-ad button type: the decline text with its font size, and the x2 button's
// sprite (a file under content/), each for the button's two looks. The button view picks the look.
class RewardButtonDataConfig final : public Engine::Asset {
  public:
    RewardButtonType ButtonType() const { return m_ButtonType; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    RewardButtonType m_ButtonType = RewardButtonType::StageCompletion;
};

}  // namespace Quillon::Services::StaticData
