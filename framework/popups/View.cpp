/*
 * Shows and hides a popup by fading its canvas group and switching its object on and off. Open
 * activates the object and fades in, and input follows on completion; Close fades out or cuts
 * short, and both ways end in Hide. The two tweens are the shared state: Close consults the
 * fade-out to tell a first close from a repeated one.
 */
#include "framework/popups/View.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/FindingChildExtension.h"
#include "framework/popups/IFadeData.h"
#include "framework/popups/PopupBase.h"
#include "game/user_interface/text_provider/LocalizedTextDisplay.h"

namespace Quillon::Popups {

// Both completion callbacks capture this, so a tween left running would call into a destroyed
// view.
View::~View() {
    m_FadeIn.Kill();
    m_FadeOut.Kill();
}

void View::SetRefs() {
    canvasGroup = Extensions::FindingChildExtension::FindDeepChild<Engine::CanvasGroup>(transform(), "Group");
    localizedTextDisplays =
        gameObject().GetComponentsInChildren<Gameplay::UserInterface::TextProvider::LocalizedTextDisplay>(
            true);
}

void View::Init(const IFadeData* data) {
    fadeData = data;
}

void View::Open() {
    if (gameObject().ActiveInHierarchy()) return;
    gameObject().SetActive(true);
    // Alpha is reset right after activation, so the view doesn't appear at the alpha of an earlier
    // opening before the fade begins.
    setAlpha(0.0f);
    SetInteractable(false);
    ShowGroup();
}

void View::ShowGroup() {
    if (!fadeData) return logNotInitialized();
    if (!canvasGroup) return;
    m_FadeIn.Kill();
    m_FadeIn = Engine::Tweens::Fade(*canvasGroup, 1.0f, fadeData->FadeInTime()).OnComplete([this] {
        OnEndOpeningAnimation();
    });
}

void View::OnEndOpeningAnimation() {
    SetInteractable(true);
}

void View::HideGroup() {
    setAlpha(0.0f);
    SetInteractable(false);
}

void View::SetInteractable(bool value) {
    if (canvasGroup) canvasGroup->interactable = value;
}

void View::Close(bool closeInstantly) {
    if (!gameObject().ActiveInHierarchy()) return;
    // A running fade-out means this close was already traced. Close(false) followed by Close(true)
    // during the fade records one line, then ends in a single Hide(true).
    if (!m_FadeOut.IsActive()) traceClose();
    // Stopped first, so that the fade-in and fade-out don't both write the group's alpha.
    m_FadeIn.Kill();
    if (!closeInstantly && !fadeData) logNotInitialized();
    // A faded close without fade settings or without a group falls back to an instant one, so the
    // view still goes away.
    if (closeInstantly || !fadeData || !canvasGroup) {
        m_FadeOut.Kill();
        CloseInstantly();
        return;
    }
    SetInteractable(false);
    if (m_FadeOut.IsActive()) return;
    m_FadeOut =
        Engine::Tweens::Fade(*canvasGroup, 0.0f, fadeData->FadeOutTime()).OnComplete([this] { Hide(false); });
}

void View::CloseInstantly() {
    setAlpha(0.0f);
    SetInteractable(false);
    Hide(true);
}

// The flag is ignored here; it is there for overrides that act on how the view closed.
void View::Hide(bool) {
    gameObject().SetActive(false);
}

// Whoever starts the close (the popup service or the popup's own presenter), the trace shows it once.
void View::traceClose() const {
    // A view whose object carries no PopupBase closes without a trace line.
    if (const auto* popup = gameObject().GetComponent<PopupBase>()) popup->RecordTrace("close");
}

void View::setAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void View::logNotInitialized() const {
    Engine::Log::Error("View of type " + Engine::TypeName(typeid(*this)) + " wasn't initialized!");
}

}  // namespace Quillon::Popups
