#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/IThreshold.h"
#include "game/TextOutput.h"
#include "game/user_interface/IOutcomePopupData.h"

namespace Gameplay::UserInterface {

// A look of the outcome summary popup for happiness changes from MinimumThreshold up: background and
// ribbon sprites (files under content/), outline colours and the stock button captions. A look holds at
// least one caption.
class OutcomePopupConfig final : public Engine::Asset, public IThreshold, public IOutcomePopupData {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    const std::string& PopupBackground() const override { return _popupBackground; }
    const std::string& Ribbon() const override { return _ribbon; }
    glm::vec4 TitleOutlineColor() const override { return _titleOutlineColor; }
    glm::vec4 ButtonOutlineColor() const override { return _buttonOutlineColor; }
    const TextOutput& GetRandonmText() const override;

    void Fields(Engine::FieldVisitor& f) override;

  private:
    float _minimumThreshold = 0.0f;
    std::string _popupBackground;
    std::string _ribbon;
    glm::vec4 _titleOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _buttonOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<TextOutput> defaultButtonTitles;
};

}  // namespace Gameplay::UserInterface
