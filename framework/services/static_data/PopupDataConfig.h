#pragma once

#include <glm/vec4.hpp>

#include "engine/content/Asset.h"
#include "framework/popups/IFadeData.h"
#include "framework/services/static_data/RewardButtonDataProvider.h"
#include "framework/utilities/VisualData.h"

namespace Gameplay::UserInterface {
class OutcomePopupDataProvider;
class ResourceColorDataProvider;
class HappinessRatioVisualConfig;
}  // namespace Gameplay::UserInterface
namespace Gameplay::UserInterface::TextProvider {
class LocalizedTextProvider;
}

namespace Quillon::Services::StaticData {

// The popup configuration. It is the fade data of every popup, so all popups fade with the same two
// times; beside them it holds the settings icons' colours, the rewarded-ad button looks and the game's
// popup look tables and label texts.
class PopupDataConfig final : public Engine::Asset, public Popups::IFadeData {
  public:
    float FadeInTime() const override { return m_FadeInTime; }
    float FadeOutTime() const override { return m_FadeOutTime; }
    // The settings popup's switch icons: Active while a switch is on, Passive while it is off.
    const Utilities::VisualData<glm::vec4>& SettingsIconColor() const { return m_SettingsIconColor; }
    const StaticData::RewardButtonDataProvider& RewardButtonDataProvider() const {
        return m_RewardButtonDataProvider;
    }
    ::Gameplay::UserInterface::OutcomePopupDataProvider* OutcomePopupDataProvider() const {
        return m_OutcomePopupDataProvider;
    }
    ::Gameplay::UserInterface::ResourceColorDataProvider* ResourceColorDataProvider() const {
        return m_ResourceColorDataProvider;
    }
    ::Gameplay::UserInterface::TextProvider::LocalizedTextProvider* LocalizedTextProvider() const {
        return m_LocalizedTextProvider;
    }
    ::Gameplay::UserInterface::HappinessRatioVisualConfig* HappinessRatioVisualConfig() const {
        return m_HappinessRatioVisualConfig;
    }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    float m_FadeInTime = 0.5f;
    float m_FadeOutTime = 0.3f;
    Utilities::VisualData<glm::vec4> m_SettingsIconColor;
    StaticData::RewardButtonDataProvider m_RewardButtonDataProvider;
    ::Gameplay::UserInterface::OutcomePopupDataProvider* m_OutcomePopupDataProvider = nullptr;
    ::Gameplay::UserInterface::ResourceColorDataProvider* m_ResourceColorDataProvider = nullptr;
    ::Gameplay::UserInterface::TextProvider::LocalizedTextProvider* m_LocalizedTextProvider = nullptr;
    ::Gameplay::UserInterface::HappinessRatioVisualConfig* m_HappinessRatioVisualConfig = nullptr;
};

}  // namespace Quillon::Services::StaticData
