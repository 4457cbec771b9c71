#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Gameplay::Occasions {
class DebugOccasion;
}

namespace Gameplay::UserInterface {

// The tester's panel of a debug play, shown after each outcome while drawn events remain: it names the
// next event ("Next event: {0}, ({1})" with its title and position from 1), steps the debug occasion's
// index forwards ("ButtonNext", hidden at the last event) and backwards ("ButtonPrevious", hidden at the
// first), adds 500 to the budget with its flight ("AddBudgetButton"), and continues ("ButtonContinue":
// the continuation runs and the panel hides). Children are found by name when it is validated; the
// listeners are added when it wakes.
class EventDebugPopup final : public Engine::Component {
  public:
    void Init(Quillon::Services::Collectables::ICollectableWallet* collectableWallet);
    void Show(std::function<void()> onClosed, Occasions::DebugOccasion& debugOccasion);

    void OnValidate() override;
    void Awake() override;

  private:
    void Refresh();
    void onNext();
    void onPrevious();
    void onContinue();
    void onAddBudget();

    Engine::Text* title = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* previousButton = nullptr;
    Engine::Button* addBudgetButton = nullptr;
    Quillon::Services::Collectables::ICollectableWallet* _wallet = nullptr;
    std::function<void()> _onContinueAction;
    Occasions::DebugOccasion* _debugOccasion = nullptr;
};

}  // namespace Gameplay::UserInterface
