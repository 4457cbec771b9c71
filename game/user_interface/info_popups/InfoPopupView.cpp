/*
 * Fills a text popup and runs a stored callback once the view has been hidden with animation.
 * SetRefs has to find the text before Init, which otherwise skips it.
 */
#include "game/user_interface/info_popups/InfoPopupView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"

namespace Gameplay::UserInterface::InfoPopups {

using Quillon::Extensions::FindingChildExtension;

void InfoPopupView::SetRefs() {
    View::SetRefs();
    textDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "MainText");
    m_TapButton = FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "TapButton");
}

void InfoPopupView::Init(const std::string& text, std::function<void()> onHidden) {
    if (textDisplay) textDisplay->text = text;
    _onHidden = std::move(onHidden);
}

// The base hide comes first, so a callback that reopens the popup is not undone by it. The
// callback stays stored and runs again on the next animated hide unless Init replaces it.
void InfoPopupView::Hide(bool closeInstantly) {
    View::Hide(closeInstantly);
    // A copy: the callback may open this popup again and set a new one.
    if (!closeInstantly && _onHidden) {
        auto onHidden = _onHidden;
        onHidden();
    }
}

}  // namespace Gameplay::UserInterface::InfoPopups
