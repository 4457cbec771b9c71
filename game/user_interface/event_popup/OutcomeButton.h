#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Quillon::Services::Collectables {
class ICollectableWallet;
}
namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::UserInterface {

class EventPopupView;
class OutcomeDisplay;

// One answer button of the event popup. A press plays the click bounce with the whole popup closed to
// input, and a press during a bounce is ignored; when the bounce ends input comes back and the display
// is asked to pay. OnClick is raised with the outcome only for a press that was paid for (or was free).
// The chance marker shows when the outcome leads on to a weighted follow-up.
class OutcomeButton final : public Engine::Component {
  public:
    Engine::Event<Outcomes::Outcome*> OnClick;

    int CurrentPrice() const;
    UserInterface::OutcomeDisplay* Display() const { return display; }

    // Once, when the popup's presenter is built: the click listener is added here and kept.
    void Init(Quillon::Services::Collectables::ICollectableWallet* wallet, EventPopupView& eventPopupView);
    void Setup(Outcomes::Outcome* outcome);
    void AllowGoNegative();
    void Hide();

    void OnValidate() override;

  private:
    void PlayClickAnimation();
    void TryClick();

    Engine::Button* button = nullptr;
    UserInterface::OutcomeDisplay* display = nullptr;
    Engine::GameObject* chanceDisplay = nullptr;
    Engine::Sequence _clickAnimation;
    EventPopupView* _view = nullptr;
    bool _listening = false;
};

}  // namespace Gameplay::UserInterface
