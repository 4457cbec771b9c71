#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/content/Asset.h"
#include "game/IThreshold.h"
#include "game/TextOutput.h"
#include "game/user_interface/IOutcomePopupData.h"

namespace Gameplay::UserInterface {

// A look of the outcome summary popup for happiness changes from MinimumThreshold up: background and
// ribbon sprites, outline colours and the stock button captions. A look holds at
// least one caption.
class OutcomePopupConfig final : public Engine::Asset, public IThreshold, public IOutcomePopupData {
  public:
    float MinimumThreshold() const override { return _minimumThreshold; }
    Engine::Sprite* PopupBackground() const override { return _popupBackground; }
    Engine::Sprite* Ribbon() const override { return _ribbon; }
    glm::vec4 TitleOutlineColor() const override { return _titleOutlineColor; }
    glm::vec4 ButtonOutlineColor() const override { return _buttonOutlineColor; }
    const TextOutput& GetRandonmText() const override;

    void Fields(Engine::FieldVisitor& f) override;

  private:
    float _minimumThreshold = 0.0f;
    Engine::Sprite* _popupBackground = nullptr;
    Engine::Sprite* _ribbon = nullptr;
    glm::vec4 _titleOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _buttonOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<TextOutput> defaultButtonTitles;
};

}  // namespace Gameplay::UserInterface
