#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services {

// The camera service's key. It offers nothing; it only keeps the scene's camera provider registered.
class ICameraService : public virtual IService {};

}  // namespace Quillon::Services
