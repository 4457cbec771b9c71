#pragma once

#include <type_traits>

#include "framework/popups/View.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Gameplay::UserInterface::TextProvider {
class LocalizedTextProvider;
}

namespace Quillon::Popups {

// The label text table of the popup configuration, or null (logged) when the configuration lacks it.
const Gameplay::UserInterface::TextProvider::LocalizedTextProvider* FetchLabelTexts(
    const Services::IServiceLocator& serviceLocator);
// Puts on every label of the view the text its kind has in the table, in the view's order.
void FillLabels(const View& view, const Gameplay::UserInterface::TextProvider::LocalizedTextProvider* texts);

// The logic of one popup, a plain object that lives as long as its popup. Opening refills the view's
// fixed labels from the popup configuration's text table every time, then opens the view; concrete
// presenters prepare their view first and call these.
template <class T>
class Presenter {
    static_assert(std::is_base_of_v<View, T>, "a presenter drives a View");

  public:
    Presenter(T& view, const Services::IServiceLocator& serviceLocator)
        : _view(view), _textProvider(FetchLabelTexts(serviceLocator)) {}
    virtual ~Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    virtual void Open() {
        UpdateTexts();
        _view.Open();
    }
    virtual void Close(bool closeInstantly) { _view.Close(closeInstantly); }

    void UpdateTexts() { FillLabels(_view, _textProvider); }

  protected:
    T& _view;
    const Gameplay::UserInterface::TextProvider::LocalizedTextProvider* _textProvider;
};

}  // namespace Quillon::Popups
