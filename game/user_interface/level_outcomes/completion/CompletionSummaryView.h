#pragma once

#include "game/user_interface/info_popups/WelcomeView.h"

namespace Engine {
class Image;
}

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// The completion popup's summary card: the occasion's name, its summary text and its picture (the
// descendant "PreviewIcon"), with a tap button that fades the card out.
class CompletionSummaryView final : public InfoPopups::WelcomeView {
  public:
    Engine::Image* PreviewIcon() const { return m_PreviewIcon; }

    void SetRefs() override;

  private:
    Engine::Image* m_PreviewIcon = nullptr;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
