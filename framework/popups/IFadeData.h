#pragma once

namespace Quillon::Popups {

// The fade settings every popup view receives: seconds from alpha 0 to 1 when a view opens, and from
// its current alpha to 0 when it closes. One configuration serves every popup.
class IFadeData {
  public:
    virtual ~IFadeData() = default;

    virtual float FadeInTime() const = 0;
    virtual float FadeOutTime() const = 0;
};

}  // namespace Quillon::Popups
