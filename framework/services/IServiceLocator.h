#pragma once

#include <concepts>
#include <typeindex>
#include <typeinfo>

#include "framework/services/IService.h"

namespace Quillon::Services {

// What consumers see of the locator: a lookup of the one service registered under a key type. A miss
// is logged ("Service of type {0} wasn't added!") and yields null; it never throws.
class IServiceLocator {
  public:
    virtual ~IServiceLocator() = default;

    template <std::derived_from<IService> TService>
    TService* GetSingle() const {
        if (auto* service = dynamic_cast<TService*>(find(typeid(TService)))) return service;
        logMissing(typeid(TService));
        return nullptr;
    }

  protected:
    // The object stored under exactly this key, or null.
    virtual IService* find(std::type_index key) const = 0;

  private:
    static void logMissing(const std::type_info& key);
};

}  // namespace Quillon::Services
