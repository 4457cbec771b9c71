/*
 * Looks up the text for a label's kind in the asset's dictionary.
 */
#include "game/user_interface/text_provider/LocalizedTextProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::TextProvider::LocalizedTextProvider);

namespace Gameplay::UserInterface::TextProvider {

std::string LocalizedTextProvider::GetText(PopupTextType textType) const {
    TextOutput text;
    if (dictionary.TryGetValue(textType, text)) return text.Get();
    // A kind without an entry is logged and gives an empty string, so the caller can carry on.
    Engine::Log::Error("Text of type " + ToString(textType) + " wasn't added!");
    return {};
}

}  // namespace Gameplay::UserInterface::TextProvider
