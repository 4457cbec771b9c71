#include "game/user_interface/text_provider/LocalizedTextProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::TextProvider::LocalizedTextProvider);

namespace Gameplay::UserInterface::TextProvider {

void LocalizedTextProvider::Fields(Engine::FieldVisitor&) {}

}  // namespace Gameplay::UserInterface::TextProvider
