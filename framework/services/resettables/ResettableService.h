#pragma once

#include <vector>

#include "framework/services/resettables/IResettableService.h"

namespace Quillon::Services::Resettables {

// The resettable registry: entries in order of addition, duplicates allowed (an object added twice is
// reset twice). Reset calls every entry once, in that order, and empties the registry, so a second Reset
// does nothing. The list is taken out before the walk: an entry that adds or removes entries during the
// walk changes what the next Reset sees, never the walk itself.
class ResettableService final : public IResettableService {
  public:
    void Add(IResettable* resettable) override;
    // Removes the first occurrence.
    void Remove(IResettable* resettable) override;
    void Reset();

    // The entries, in order of addition.
    const std::vector<IResettable*>& Resettables() const { return m_Resettables; }

  private:
    std::vector<IResettable*> m_Resettables;
};

}  // namespace Quillon::Services::Resettables
