/*
 * Adds a title to the text popup; the main text and the continuation stay with the base view.
 */
#include "game/user_interface/info_popups/WelcomeView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::InfoPopups::WelcomeView);

namespace Gameplay::UserInterface::InfoPopups {

void WelcomeView::SetRefs() {
    // The base finds its own references first; an override that skips this call leaves them unset.
    InfoPopupView::SetRefs();
    titleDisplay =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "Title");
}

void WelcomeView::Init(const std::string& title, const std::string& text, std::function<void()> onHidden) {
    // The title is optional: without that descendant, the text and continuation are still set.
    if (titleDisplay) titleDisplay->text = title;
    InfoPopupView::Init(text, std::move(onHidden));
}

}  // namespace Gameplay::UserInterface::InfoPopups
