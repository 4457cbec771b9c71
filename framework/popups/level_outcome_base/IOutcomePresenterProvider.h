#pragma once

namespace Quillon::Popups::LevelOutcomeBase {

class IOutcomePresenter;

// A popup that ends a level, handing out its presenter (there from start-up on).
class IOutcomePresenterProvider {
  public:
    virtual ~IOutcomePresenterProvider() = default;

    virtual IOutcomePresenter* Presenter() const = 0;
};

}  // namespace Quillon::Popups::LevelOutcomeBase
