/*
 * Supplies the label handling that every Presenter<T> shares, kept outside the template: the table
 * is fetched once when a presenter is built and applied to the view on each opening.
 */
#include "framework/popups/Presenter.h"

#include "engine/core/Log.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "game/user_interface/text_provider/LocalizedTextDisplay.h"
#include "game/user_interface/text_provider/LocalizedTextProvider.h"

namespace Quillon::Popups {

using Gameplay::UserInterface::TextProvider::LocalizedTextProvider;

// Without a static data service the result is null and nothing is logged; an absent popup
// configuration or an absent table is logged.
const LocalizedTextProvider* FetchLabelTexts(const Services::IServiceLocator& serviceLocator) {
    auto* staticData = serviceLocator.GetSingle<Services::StaticData::IGameStaticDataService>();
    if (!staticData) return nullptr;
    const auto* popupData = staticData->PopupData();
    const LocalizedTextProvider* texts = popupData ? popupData->LocalizedTextProvider() : nullptr;
    if (!texts)
        Engine::Log::Error("The popup configuration has no label texts; popup labels stay as authored.");
    return texts;
}

// A null table leaves all labels unchanged, and null entries in the view's list are skipped.
void FillLabels(const View& view, const LocalizedTextProvider* texts) {
    if (!texts) return;
    for (auto* display : view.LocalizedTextDisplays())
        if (display) display->SetText(texts->GetText(display->TextType()));
}

}  // namespace Quillon::Popups
