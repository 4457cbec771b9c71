#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutGroup;
class Text;
}  // namespace Engine
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::UserInterface {

class LowBalanceAlert;

// The answer text and price inside an answer button. The price is the budget loss of an outcome that is
// charged on the press (ShowMoneyOnStart); a gain, no budget entry, or a loss left to the summary shows
// no price and the money holder folds away (the bottom margin then equals the top one). A press pays the
// price when the budget can; when it cannot, the budget shakes and the hint plays, unless going negative
// is allowed, and then the budget is driven below zero and OnWentNegative is raised, before the press
// goes on.
class OutcomeDisplay final : public Engine::Component {
  public:
    // Class-wide: raised after a press drove the budget below zero.
    inline static Engine::Event<> OnWentNegative;

    int Price() const { return _price; }
    Outcomes::Outcome* Outcome() const { return _outcome; }
    bool CanGoNegative() const { return _canGoNegative; }
    void SetCanGoNegative(bool value) { _canGoNegative = value; }

    void Init(Quillon::Services::Collectables::ICollectableWallet* wallet);
    // The answer's text and price, and the display shown.
    void Setup(Outcomes::Outcome* outcome);
    void Show(Outcomes::Outcome* outcome) { Setup(outcome); }
    // Pays for a press; true when the press goes on.
    bool TryClick();

    void OnValidate() override;

  private:
    static bool NeedMoney(const Outcomes::Outcome& outcome, int& amount);
    void UpdatePrice(int value);
    void UpdateMoneyHolder(bool value);

    Engine::Text* textDisplay = nullptr;
    Engine::Text* moneyDisplay = nullptr;
    LowBalanceAlert* hint = nullptr;
    Engine::LayoutGroup* layoutGroup = nullptr;
    int _bottomPadding = 0;
    Quillon::Services::Collectables::ICollectableWallet* _wallet = nullptr;
    int _price = 0;
    Outcomes::Outcome* _outcome = nullptr;
    bool _canGoNegative = false;
};

}  // namespace Gameplay::UserInterface
