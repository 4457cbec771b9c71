#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}
namespace Gameplay::UserInterface::TextProvider {
class LocalizedTextDisplay;
}

namespace Quillon::Popups {

class IFadeData;

// The look of a popup: a component on the popup's object that shows and hides it through the canvas
// group of its descendant "Group". Its state is its object's activity and the group's alpha and input:
//   closed   inactive, input off;
//   opening  active, alpha fading 0 -> 1, input off;
//   open     active, alpha 1, input on;
//   closing  active, alpha fading to 0, input off.
// Opening an active view and closing an inactive one do nothing, so both are safe to repeat. Input comes
// on only when the fade-in completes. Hide reports how the view went away: true after an instant close,
// false after a completed fade-out; views that continue a flow do so only on false. A close stops the
// pending fade-in, so a closing view never turns interactable, and an instant close also stops a
// pending fade-out, so no Hide(false) follows it; a faded close while one is fading out lets that fade
// run on, so each close ends in one Hide. Each close of a shown view leaves one `popup` trace line for the
// popup on the view's object, whoever started it.
class View : public Engine::Component {
  public:
    ~View() override;

    const std::vector<Gameplay::UserInterface::TextProvider::LocalizedTextDisplay*>& LocalizedTextDisplays()
        const {
        return localizedTextDisplays;
    }

    // Wiring of the view's children, run when the view is validated; subclasses add their own.
    virtual void SetRefs();
    virtual void Init(const IFadeData* fadeData);
    virtual void Open();
    virtual void Close(bool closeInstantly);

    void SetInteractable(bool value);

    void OnValidate() override { SetRefs(); }

  protected:
    // Input on; subclasses start what follows the fade-in.
    virtual void OnEndOpeningAnimation();
    // Deactivates the view's object.
    virtual void Hide(bool closeInstantly);

    // Fades the group in over FadeInTime, then OnEndOpeningAnimation; without fade settings it is
    // logged and the group stays transparent and not interactable.
    void ShowGroup();
    // Alpha 0 and input off; the object stays active.
    void HideGroup();

    Engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<Gameplay::UserInterface::TextProvider::LocalizedTextDisplay*> localizedTextDisplays;
    const IFadeData* fadeData = nullptr;

  private:
    void CloseInstantly();
    void traceClose() const;
    void setAlpha(float alpha);
    void logNotInitialized() const;

    Engine::Tween m_FadeIn;
    Engine::Tween m_FadeOut;
};

}  // namespace Quillon::Popups
