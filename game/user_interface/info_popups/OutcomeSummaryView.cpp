/*
 * Puts a summary's texts, artwork and resource rows on the popup's widgets, which SetRefs looks up
 * by name or type. The body text and the callback go through the base view, while title, caption
 * and artwork arrive later together with the chosen look. Rows are addressed by resource type: the
 * presenter hides them all, shows the ones it needs and later asks for their icons as animation
 * targets.
 */
#include "game/user_interface/info_popups/OutcomeSummaryView.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/user_interface/IOutcomePopupData.h"
#include "game/user_interface/info_popups/ResourceInfoBlock.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::InfoPopups::OutcomeSummaryView);

namespace Gameplay::UserInterface::InfoPopups {

namespace {

using Quillon::Extensions::FindingChildExtension;
using Quillon::Services::Collectables::eResource;

// A text's colour travels as 8 bits per channel: clamped, scaled and rounded half to even.
glm::vec4 toEightBits(const glm::vec4& color) {
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        // Out-of-range channels are cut to 0 or 1, and a NaN becomes 0, because fmax returns its
        // other argument.
        const float clamped = std::fmin(std::fmax(color[i], 0.0f), 1.0f);
        // A channel of 0.5 gives 127.5, which rounds to the even 128 under the default rounding
        // mode and comes back as about 0.502.
        out[i] = std::nearbyint(clamped * 255.0f) / 255.0f;
    }
    return out;
}

}  // namespace

void OutcomeSummaryView::SetRefs() {
    // The base lookup goes first because it finds the tap button, whose child text is searched for
    // below.
    InfoPopupView::SetRefs();
    titleDisplay = FindingChildExtension::FindDeepChild<Engine::Text>(transform(), "Text_Title");
    buttonTextDisplay =
        TapButton() ? TapButton()->gameObject().GetComponentInChildren<Engine::Text>(true) : nullptr;
    popupBackground = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Popup");
    ribbon = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "TitleHolder");
    resourceInfoBlocks = gameObject().GetComponentsInChildren<ResourceInfoBlock>(true);
}

void OutcomeSummaryView::Init(const OutcomeSummaryData& summaryData, std::function<void()> onHidden) {
    InfoPopupView::Init(summaryData.Text(), std::move(onHidden));
}

void OutcomeSummaryView::HideResourcesBlock() {
    for (ResourceInfoBlock* block : resourceInfoBlocks) block->Hide();
}

// If two blocks share a type, the first in the list is used and the other stays hidden.
ResourceInfoBlock* OutcomeSummaryView::find(eResource type) const {
    for (ResourceInfoBlock* block : resourceInfoBlocks)
        if (block->Type() == type) return block;
    return nullptr;
}

void OutcomeSummaryView::ShowResource(eResource type, const std::string& text, const glm::vec4& color,
                                      Engine::Sprite* icon) {
    // A resource without a block is skipped silently, so an outcome may carry resources this popup
    // has no row for.
    if (ResourceInfoBlock* block = find(type)) block->Show(text, color, icon);
}

// Unlike ShowResource, a missing block is logged here, and the caller gets null as the animation
// target.
Engine::RectTransform* OutcomeSummaryView::GetResourceTarget(eResource type) const {
    if (ResourceInfoBlock* block = find(type)) return block->IconTarget();
    Engine::Log::Error("Resource block of type " + ToString(type) + " wasn't found!");
    return nullptr;
}

// Each widget is checked on its own, so a layout lacking one of them still receives the rest of
// the look.
void OutcomeSummaryView::UpdateVisual(const IOutcomePopupData& data, const std::string& titleText,
                                      const std::string& buttonText) {
    if (titleDisplay) {
        titleDisplay->text = titleText;
        titleDisplay->outlineColor = toEightBits(data.TitleOutlineColor());
    }
    if (buttonTextDisplay) {
        buttonTextDisplay->text = buttonText;
        buttonTextDisplay->outlineColor = toEightBits(data.ButtonOutlineColor());
    }
    if (popupBackground) popupBackground->sprite = data.PopupBackground();
    if (ribbon) ribbon->sprite = data.Ribbon();
}

}  // namespace Gameplay::UserInterface::InfoPopups
