#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Characters::Reactions {

// The emoji of each reaction type (sprite files under content/). A new asset holds an empty table.
class ReactionConfig final : public Engine::Asset {
  public:
    // The emoji of the type, or nothing (logged) when the table has none.
    const std::string* GetEmoji(ReactionType type) const;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Gameplay::Characters::Reactions
