#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/services/IService.h"

namespace Quillon::Infrastructure {

// Owns the services that registration creates; the locator only refers to them. Services are destroyed in
// the reverse order of their creation, so a later service may still use an earlier one while it goes.
class ServiceStore {
  public:
    ServiceStore() = default;
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;
    ~ServiceStore() {
        while (!m_services.empty()) m_services.pop_back();
    }

    template <class T, class... Args>
    T& Make(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        m_services.push_back(std::move(service));
        return ref;
    }

    // Takes a service that a builder made.
    template <class T>
    T* Keep(std::unique_ptr<T> service) {
        T* ptr = service.get();
        if (service) m_services.push_back(std::move(service));
        return ptr;
    }

  private:
    std::vector<std::unique_ptr<Services::IService>> m_services;
};

}  // namespace Quillon::Infrastructure
