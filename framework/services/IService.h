#pragma once

namespace Quillon::Services {

// Marker of everything the service locator can hold: every service interface, and the few classes that
// are registered under their own class. Derive it virtually, so that a class implementing two service
// interfaces still holds one IService.
class IService {
  public:
    virtual ~IService() = default;
};

}  // namespace Quillon::Services
