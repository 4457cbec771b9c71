#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/popups/View.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}

namespace Gameplay::UserInterface {

class OutcomeButton;

// The look of the event popup: the title, the text and the answer buttons (button i shows answer i).
// It fades in as every view does while the panel grows in with an overshoot (0.5 s after 0.25 s) and,
// 0.35 s after the opening, the shown buttons pop in one after another (0.1 s each). Only a completed
// fade-out reports the popup hidden; an instant close reports nothing.
class EventPopupView final : public Quillon::Popups::View {
  public:
    using View::Init;

    const std::vector<OutcomeButton*>& OutcomeButtons() const { return outcomeButtons; }

    void SetRefs() override;
    void Init(Quillon::Services::Collectables::ICollectableWallet* wallet, std::function<void()> onHidden);
    void Open() override;
    void UpdateTexts(const std::string& title, const std::string& description);
    // The button for answer `index`, or null with "Index is bigger than outcome button amount!" logged.
    OutcomeButton* GetOutcomeButton(int index) const;
    void HideOutcomeButtons();

  protected:
    void Hide(bool closeInstantly) override;

  private:
    void ShakeButtons();

    Engine::RectTransform* popup = nullptr;
    std::vector<OutcomeButton*> outcomeButtons;
    Engine::Text* descriptionDisplay = nullptr;
    Engine::Text* titleDisplay = nullptr;
    std::function<void()> _onHidden;
    Engine::Tween _popIn;
};

}  // namespace Gameplay::UserInterface
