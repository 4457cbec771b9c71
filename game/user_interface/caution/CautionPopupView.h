#pragma once

#include <functional>
#include <vector>

#include "framework/popups/View.h"
#include "framework/services/collectables/eResource.h"

namespace Engine {
class Button;
}
namespace Gameplay::UserInterface::InfoPopups {
class ResourceInfoBlock;
}

namespace Gameplay::UserInterface::Caution {

// The caution popup: one row per wallet resource (every ResourceInfoBlock below the view, hidden ones
// included, in hierarchy order) and the tap button (the descendant "TapButton"). The callback it keeps
// runs when the view has faded out after an animated close; an instant close runs nothing.
class CautionPopupView final : public Quillon::Popups::View {
  public:
    Engine::Button* TapButton() const { return m_TapButton; }

    void SetRefs() override;
    void Init(std::function<void()> onClosed);
    using View::Init;
    void HideAll();
    // The first row of that resource; without one it is logged and null.
    InfoPopups::ResourceInfoBlock* GetResourceBlock(
        Quillon::Services::Collectables::eResource resource) const;

  protected:
    void Hide(bool closeInstantly) override;

  private:
    std::vector<InfoPopups::ResourceInfoBlock*> resourceInfoBlocks;
    Engine::Button* m_TapButton = nullptr;
    std::function<void()> _onClosed;
};

}  // namespace Gameplay::UserInterface::Caution
