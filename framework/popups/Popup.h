#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/Presenter.h"
#include "framework/popups/View.h"

namespace Quillon::Popups {

// A popup whose view is of class T, a component on the popup's own object. Init gives the view its fade
// settings before the presenter is made, so a presenter's constructor finds its view ready; Open and
// Close go through the presenter. Each open that shows the view leaves a `popup` trace line; the view
// leaves the line of each close.
template <class T>
class Popup : public PopupBase {
    static_assert(std::is_base_of_v<View, T>, "a popup shows a View");

  public:
    void Init(const IFadeData* fadeData, const Services::IServiceLocator& serviceLocator) override {
        if (!view) {
            logMissingView();
            return;
        }
        view->Init(fadeData);
        _presenter = getPresenter(serviceLocator);
    }

    void Open() override {
        if (!_presenter) return logNotInitialized();
        const bool wasShown = isShown();
        _presenter->Open();
        if (!wasShown && isShown()) RecordTrace("open");
    }

    void Close(bool closeInstantly) override {
        if (!_presenter) return logNotInitialized();
        _presenter->Close(closeInstantly);
    }

    void OnValidate() override { view = gameObject().template GetComponent<T>(); }

  protected:
    // Each concrete popup makes its concrete presenter here (and may keep a pointer of its own to it).
    virtual std::unique_ptr<Presenter<T>> getPresenter(const Services::IServiceLocator& serviceLocator) = 0;

    T* view = nullptr;

  private:
    bool isShown() const { return view && view->gameObject().ActiveInHierarchy(); }

    std::unique_ptr<Presenter<T>> _presenter;
};

}  // namespace Quillon::Popups
