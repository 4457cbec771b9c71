#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::UserInterface {

class ICanvasProvider;
class IHudService;
class IPopupService;
class ITransitionCurtain;

// The one way to the overlay over the 3D scene: its canvas, the HUD, the popups and the curtain. Each is
// set when the service is made and never changes; the canvas and curtain are null when the scene lacks
// them.
class IUserInterfaceService : public virtual IService {
  public:
    virtual ICanvasProvider* CanvasProvider() const = 0;
    virtual IHudService& HudService() const = 0;
    virtual IPopupService& PopupService() const = 0;
    virtual ITransitionCurtain* TransitionCurtain() const = 0;
};

}  // namespace Quillon::Services::UserInterface
