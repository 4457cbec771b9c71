#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/characters/reactions/ReactionType.h"

namespace Gameplay::Characters::Reactions {

// The emoji of each reaction type. A new asset holds an empty table.
class ReactionConfig final : public Engine::Asset {
  public:
    // The emoji of the type, or null (logged) when the table has none.
    Engine::Sprite* GetEmoji(ReactionType type) const;

    void Fields(Engine::FieldVisitor& f) override {
        Engine::Bind(f, "reactionDictionary", reactionDictionary);
    }
    void OnAfterLoad() override { reactionDictionary.OnAfterDeserialize(); }

  private:
    Quillon::Utilities::SerializableDictionaryBase<ReactionType, Engine::Sprite*> reactionDictionary;
};

}  // namespace Gameplay::Characters::Reactions
