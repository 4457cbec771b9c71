/*
 * Logs a failed lookup outside the GetSingle template, which keeps the logging headers out of the
 * locator's own header.
 */
#include "framework/services/IServiceLocator.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Quillon::Services {

void IServiceLocator::logMissing(const std::type_info& key) {
    Engine::Log::Error("Service of type " + Engine::TypeName(key) + " wasn't added!");
}

}  // namespace Quillon::Services
