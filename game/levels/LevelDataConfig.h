#pragma once

#include <vector>

#include "engine/content/Asset.h"

namespace Gameplay::Levels {

class LevelData;

// The level table, in level order. Level numbers start at 1 (a number below 1 gets the first entry);
// numbers past the end reuse the last entry (an empty table has no entry to give).
class LevelDataConfig final : public Engine::Asset {
  public:
    LevelData* GetData(int level) const;
    // Every entry in level order; an entry whose reference did not resolve is null.
    const std::vector<LevelData*>& Entries() const { return levelData; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    std::vector<LevelData*> levelData;
};

}  // namespace Gameplay::Levels
