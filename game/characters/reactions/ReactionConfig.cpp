/*
 * Looks up reaction emoji in a table that OnAfterLoad prepares once the asset is loaded.
 */
#include "game/characters/reactions/ReactionConfig.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Characters::Reactions::ReactionConfig);

namespace Gameplay::Characters::Reactions {

Engine::Sprite* ReactionConfig::GetEmoji(ReactionType type) const {
    Engine::Sprite* emoji = nullptr;
    // A type listed with a null sprite counts as missing too, so both cases are logged and return
    // null.
    if (reactionDictionary.TryGetValue(type, emoji) && emoji) return emoji;
    Engine::Log::Error("Reaction emoji for reaction type of " + ToString(type) + " wasn't found!");
    return nullptr;
}

}  // namespace Gameplay::Characters::Reactions
