#pragma once

#include "engine/scene/Component.h"

namespace Quillon::Services {
class IServiceLocator;
}

namespace Quillon::Popups {

class IFadeData;

// The root of every popup: what the popup service keeps, initialises once at start-up, opens and closes.
// A popup is looked up by its exact class, so the scene holds one popup of each class.
class PopupBase : public Engine::Component {
  public:
    // Hands the fade settings to the popup's view and creates its presenter. The fade data may be null
    // when the configuration lacks it; the view then reports it when asked to fade.
    virtual void Init(const IFadeData* fadeData, const Services::IServiceLocator& serviceLocator) = 0;
    virtual void Open() = 0;
    virtual void Close(bool closeInstantly) = 0;

    // One `popup` trace line with this popup's own class name and the action ("open" or "close"). The
    // popup records its openings; its view records every close, also one its presenter starts itself.
    void RecordTrace(const char* action) const;

  protected:
    void logMissingView() const;
    void logNotInitialized() const;
};

}  // namespace Quillon::Popups
