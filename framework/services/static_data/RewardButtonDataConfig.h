#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "framework/services/static_data/RewardButtonType.h"
#include "framework/utilities/VisualData.h"

namespace Quillon::Services::StaticData {

// The looks of one rewarded-ad button type: the decline text with its font size, and the x2 button's
// sprite, each for the button's two looks. The button view picks the look.
class RewardButtonDataConfig final : public Engine::Asset {
  public:
    RewardButtonType ButtonType() const { return m_ButtonType; }
    const Utilities::VisualData<std::string>& NoThanksText() const { return m_NoThanksText; }
    const Utilities::VisualData<float>& NoThanksTextSize() const { return m_NoThanksTextSize; }
    const Utilities::VisualData<Engine::Sprite*>& ButtonX2Sprite() const { return m_ButtonX2Sprite; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    RewardButtonType m_ButtonType = RewardButtonType::StageCompletion;
    Utilities::VisualData<std::string> m_NoThanksText;
    Utilities::VisualData<float> m_NoThanksTextSize;
    Utilities::VisualData<Engine::Sprite*> m_ButtonX2Sprite;
};

}  // namespace Quillon::Services::StaticData
