/*
 * Puts a summary card in front of the completion panel. Init wires the card's button and keeps the
 * level service; Show fills the card from the active level and hands it the continuation. A tap
 * closes the card gradually, which leads to the panel, while Hide closes it instantly.
 */
#include "game/user_interface/level_outcomes/completion/CompletionPopupPreview.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/extensions/ButtonExtension.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "game/TextOutput.h"
#include "game/occasions/ICompletionPreviewData.h"
#include "game/user_interface/level_outcomes/completion/CompletionSummaryView.h"

ENGINE_REGISTER_TYPE(Engine::Component,
                     Gameplay::UserInterface::LevelOutcomes::Completion::CompletionPopupPreview);

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

void CompletionPopupPreview::OnValidate() {
    view = gameObject().GetComponentInChildren<CompletionSummaryView>(true);
}

void CompletionPopupPreview::Init(const Quillon::Services::IServiceLocator& serviceLocator) {
    if (view) {
        const auto* staticData =
            serviceLocator.GetSingle<Quillon::Services::StaticData::IGameStaticDataService>();
        // This Init overload takes the shared popup settings, null without static data; the one in
        // Show takes the card's content.
        view->Init(staticData ? staticData->PopupData() : nullptr);
        Quillon::Extensions::ButtonExtension::Set(view->TapButton(), this,
                                                  &CompletionPopupPreview::OnTapButtonClick);
    }
    // Only the service is kept, since the active level is read afresh at each Show.
    _levelService = serviceLocator.GetSingle<Quillon::Services::Levels::ILevelService>();
}

void CompletionPopupPreview::Show(std::function<void()> onCompleted) {
    // Without a card there is nothing to tap away: the panel comes at once.
    if (!view) {
        if (onCompleted) onCompleted();
        return;
    }
    const Quillon::Services::Levels::LevelBase* level =
        _levelService ? _levelService->ActiveLevelEntity() : nullptr;
    const Occasions::ICompletionPreviewData* preview = level ? level->CompletionPreviewData() : nullptr;
    // With no active level the name and text are empty, yet the card still opens and waits for a
    // tap. The continuation now belongs to the card, so nothing here may call it as well.
    view->Init(level ? level->OccasionName() : std::string(),
               preview ? preview->SummaryText().Get() : std::string(), std::move(onCompleted));
    // The sprite is assigned even when null, so a picture from an earlier showing does not linger.
    if (view->PreviewIcon())
        view->PreviewIcon()->sprite = preview ? preview->CompletionPreviewIcon() : nullptr;
    // Opening comes last so that the card appears with its content already in place.
    view->Open();
}

void CompletionPopupPreview::Hide() {
    // True closes without a fade, as the popup is going away and the panel must not be brought
    // back.
    if (view) view->Close(true);
}

void CompletionPopupPreview::OnTapButtonClick() {
    // False lets the card fade out first, after which its continuation brings in the panel.
    if (view) view->Close(false);
}

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
