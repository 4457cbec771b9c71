/*
 * Ties each resource to its text name through one table that Engine::EnumNames exposes.
 */
#include "framework/services/collectables/eResource.h"

namespace Quillon::Services::Collectables {

std::string ToString(eResource value) {
    return Engine::EnumName(value);
}

}  // namespace Quillon::Services::Collectables

const std::vector<std::pair<std::string, Quillon::Services::Collectables::eResource>>&
Engine::EnumNames<Quillon::Services::Collectables::eResource>::Get() {
    using Quillon::Services::Collectables::eResource;
    // Built on the first call and kept, so the returned reference stays valid. Renaming an entry
    // would detach amounts already saved under the old name.
    static const std::vector<std::pair<std::string, eResource>> names = {
        {"EventBudget", eResource::EventBudget},
        {"Happiness", eResource::Happiness},
        {"PlayerEarnings", eResource::PlayerEarnings},
    };
    return names;
}
