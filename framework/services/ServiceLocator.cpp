/*
 * Looks services up by key and logs a registration whose key is already taken.
 */
#include "framework/services/ServiceLocator.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Quillon::Services {

IService* ServiceLocator::find(std::type_index key) const {
    // A miss must not add an entry: a null stored under the key would make a later registration
    // count as taken.
    auto it = m_ServiceMap.find(key);
    return it == m_ServiceMap.end() ? nullptr : it->second;
}

void ServiceLocator::logTaken(const std::type_info& key) {
    Engine::Log::Error("Service of type " + Engine::TypeName(key) + " already register!");
}

}  // namespace Quillon::Services
