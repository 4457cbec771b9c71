#pragma once

#include <memory>
#include <vector>

#include "framework/popups/Popup.h"
#include "framework/popups/Presenter.h"
#include "framework/popups/View.h"

namespace PopupTesting {

// A view that records how it went away and how often its fade-in ended.
class ProbeView : public Quillon::Popups::View {
  public:
    std::vector<bool> hides;
    int openingEnds = 0;

    Engine::CanvasGroup* Group() const { return canvasGroup; }

  protected:
    void OnEndOpeningAnimation() override {
        ++openingEnds;
        View::OnEndOpeningAnimation();
    }
    void Hide(bool closeInstantly) override {
        hides.push_back(closeInstantly);
        View::Hide(closeInstantly);
    }
};

class ProbePresenter : public Quillon::Popups::Presenter<ProbeView> {
  public:
    using Presenter::Presenter;
};

template <class Self>
class ProbePopupOf : public Quillon::Popups::Popup<ProbeView> {
  public:
    ProbeView& View() const { return *view; }

  protected:
    std::unique_ptr<Quillon::Popups::Presenter<ProbeView>> getPresenter(
        const Quillon::Services::IServiceLocator& serviceLocator) override {
        return std::make_unique<ProbePresenter>(*view, serviceLocator);
    }
};

// Three popup classes over the same view class; the third is never put in a scene.
class ProbePopup final : public ProbePopupOf<ProbePopup> {};
class OtherPopup final : public ProbePopupOf<OtherPopup> {};
class MissingPopup final : public ProbePopupOf<MissingPopup> {};

}  // namespace PopupTesting
