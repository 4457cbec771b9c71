/*
 * Binds the occasion's shared icons and texts to their content fields.
 */
#include "game/occasions/CommonOccasionData.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Occasions::CommonOccasionData);

namespace Gameplay::Occasions {

// Sprites are held by pointer and go through BindRef; the texts are members held by value and go
// through Bind.
void CommonOccasionData::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "HappinessIcon", _happinessIcon);
    Engine::BindRef(f, "CompletionPreviewIcon", _completionPreviewIcon);
    Engine::Bind(f, "Name", _name);
    Engine::Bind(f, "WelcomeText", _welcomeText);
    Engine::Bind(f, "SummaryText", _summaryText);
}

}  // namespace Gameplay::Occasions
