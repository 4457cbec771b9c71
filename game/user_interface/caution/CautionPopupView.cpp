/*
 * Collects the popup's rows and tap button, hides or looks up rows for the presenter, and runs the
 * stored callback after an animated hide. SetRefs has to come before the other calls, because
 * until then the row list is empty and the button null.
 */
#include "game/user_interface/caution/CautionPopupView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/user_interface/info_popups/ResourceInfoBlock.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::Caution::CautionPopupView);

namespace Gameplay::UserInterface::Caution {

using InfoPopups::ResourceInfoBlock;
using Quillon::Services::Collectables::eResource;

void CautionPopupView::SetRefs() {
    View::SetRefs();
    // The flag takes in inactive objects, without which a row that starts out hidden would not be
    // found and could not be shown.
    resourceInfoBlocks = gameObject().GetComponentsInChildren<ResourceInfoBlock>(true);
    m_TapButton =
        Quillon::Extensions::FindingChildExtension::FindDeepChild<Engine::Button>(transform(), "TapButton");
}

void CautionPopupView::Init(std::function<void()> onClosed) {
    // One callback is held at a time, so a new one replaces the last.
    _onClosed = std::move(onClosed);
}

void CautionPopupView::HideAll() {
    for (ResourceInfoBlock* block : resourceInfoBlocks) block->Hide();
}

ResourceInfoBlock* CautionPopupView::GetResourceBlock(eResource resource) const {
    for (ResourceInfoBlock* block : resourceInfoBlocks)
        if (block->Type() == resource) return block;
    Engine::Log::Error("Resource block of type " + ToString(resource) + " wasnt't found!");
    return nullptr;
}

void CautionPopupView::Hide(bool closeInstantly) {
    // The base goes first, so its hiding work is not run over a popup that the callback has just
    // opened again.
    View::Hide(closeInstantly);
    // A copy: the callback may open this popup again and set a new one.
    if (!closeInstantly && _onClosed) {
        auto onClosed = _onClosed;
        onClosed();
    }
}

}  // namespace Gameplay::UserInterface::Caution
