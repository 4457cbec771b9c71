#pragma once

#include <concepts>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/services/IServiceLocator.h"

namespace Quillon::Services {

// The application's services, one object per key type. The key is the type named at registration, not
// the object's own class: a service registered as RegisterSingle<ILevelService>(&levelService) is found
// by GetSingle<ILevelService>() only. The locator does not own its services; whoever created them keeps
// them alive for as long as the locator is used.
class ServiceLocator final : public IServiceLocator {
  public:
    ServiceLocator() = default;

    // Stores `implementation` under TService, which the caller names (it is never deduced from the
    // argument). Null is ignored; a taken key is refused with a log line and keeps its first object.
    // Returns the locator in every case, so registrations chain.
    template <std::derived_from<IService> TService>
    ServiceLocator& RegisterSingle(std::type_identity_t<TService>* implementation) {
        if (!implementation) return *this;
        if (!m_ServiceMap.try_emplace(typeid(TService), implementation).second) logTaken(typeid(TService));
        return *this;
    }

    // Removes the key if present.
    template <std::derived_from<IService> TService>
    void UnregisterSingle() {
        m_ServiceMap.erase(typeid(TService));
    }

  protected:
    IService* find(std::type_index key) const override;

  private:
    static void logTaken(const std::type_info& key);

    std::unordered_map<std::type_index, IService*> m_ServiceMap;
};

}  // namespace Quillon::Services
