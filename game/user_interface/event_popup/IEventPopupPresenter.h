#pragma once

namespace Gameplay::Events {
class IEventPresentation;
}
namespace Gameplay::Occasions {
class IOccasion;
}

namespace Gameplay::UserInterface {

// What the level asks of the event popup: fill it with an event before it opens, and forget the pending
// choice when a payment has failed the level.
class IEventPopupPresenter {
  public:
    virtual ~IEventPopupPresenter() = default;

    virtual void Setup(const Events::IEventPresentation& eventPresentation,
                       Occasions::IOccasion& occasion) = 0;
    virtual void InterruptOutcome() = 0;
};

}  // namespace Gameplay::UserInterface
