/*
 * Keeps non-owning pointers in a list, so an object must be removed before it is destroyed.
 */
#include "framework/services/resettables/ResettableService.h"

#include <algorithm>

namespace Quillon::Services::Resettables {

void ResettableService::Add(IResettable* resettable) {
    // Nulls are dropped here because Reset calls every entry unchecked.
    if (resettable) m_Resettables.push_back(resettable);
}

void ResettableService::Remove(IResettable* resettable) {
    auto it = std::find(m_Resettables.begin(), m_Resettables.end(), resettable);
    if (it != m_Resettables.end()) m_Resettables.erase(it);
}

void ResettableService::Reset() {
    std::vector<IResettable*> entries = std::move(m_Resettables);
    // A moved-from vector isn't guaranteed to be empty.
    m_Resettables.clear();
    for (IResettable* resettable : entries) resettable->Reset();
}

}  // namespace Quillon::Services::Resettables
