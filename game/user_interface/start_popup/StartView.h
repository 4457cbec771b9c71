#pragma once

#include <functional>

#include "framework/popups/View.h"

namespace Engine {
class Button;
}

namespace Gameplay::UserInterface::StartPopup {

// The play screen shown before every level. Unlike other popups it opens at once: full opacity and
// input on, with no fade; it closes with the usual fade.
class StartView final : public Quillon::Popups::View {
  public:
    Engine::Button* m_ButtonPlay = nullptr;

    void Init(const Quillon::Popups::IFadeData* fadeData) override;
    void Open() override;
    void BindStartButtonClick(std::function<void()> action);

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Gameplay::UserInterface::StartPopup
