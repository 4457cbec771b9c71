#pragma once

#include "framework/services/user_interface/IHudElement.h"

namespace Engine {
class Text;
}

namespace Quillon::Services::UserInterface {

// The HUD's level text, "Level {0}" with the 1-based level number. Shown in active play only.
class LevelDisplay final : public IHudElement {
  public:
    explicit LevelDisplay(Engine::Text* levelDisplay) : m_LevelDisplay(levelDisplay) {}

    void UpdateLevel(int level);
    void SetActive(bool value) override;

  private:
    Engine::Text* m_LevelDisplay;
    static constexpr const char* k_LevelStringFormat = "Level {0}";
};

}  // namespace Quillon::Services::UserInterface
