#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "framework/services/collectables/eResource.h"
#include "game/user_interface/info_popups/InfoPopupView.h"
#include "game/user_interface/info_popups/OutcomeSummaryData.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Gameplay::UserInterface {
class IOutcomePopupData;
}

namespace Gameplay::UserInterface::InfoPopups {

class ResourceInfoBlock;

// The outcome summary: the title ("Text_Title"), the summary as the main text, the caption of the tap
// button (its first text), the look's background ("Popup") and ribbon ("TitleHolder"), and one row per
// resource (every ResourceInfoBlock below the view, hidden ones included, in hierarchy order). A resource
// is shown on the first row of its type.
class OutcomeSummaryView final : public InfoPopupView {
  public:
    void SetRefs() override;

    void Init(const OutcomeSummaryData& summaryData, std::function<void()> onHidden);
    using InfoPopupView::Init;
    void HideResourcesBlock();
    // Shows the first row of that resource with these values; without such a row nothing shows.
    void ShowResource(Quillon::Services::Collectables::eResource type, const std::string& text,
                      const glm::vec4& color, Engine::Sprite* icon);
    // The icon rectangle of the first row of that resource; without one it is logged and null.
    Engine::RectTransform* GetResourceTarget(Quillon::Services::Collectables::eResource type) const;
    void UpdateVisual(const IOutcomePopupData& data, const std::string& titleText,
                      const std::string& buttonText);

  private:
    ResourceInfoBlock* find(Quillon::Services::Collectables::eResource type) const;

    Engine::Text* titleDisplay = nullptr;
    Engine::Text* buttonTextDisplay = nullptr;
    Engine::Image* popupBackground = nullptr;
    Engine::Image* ribbon = nullptr;
    std::vector<ResourceInfoBlock*> resourceInfoBlocks;
};

}  // namespace Gameplay::UserInterface::InfoPopups
