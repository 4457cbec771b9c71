#include "game/occasions/CommonOccasionData.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Occasions::CommonOccasionData);

namespace Gameplay::Occasions {

void CommonOccasionData::Fields(Engine::FieldVisitor& f) {
    f.Field("HappinessIcon", _happinessIcon);
    f.Field("CompletionPreviewIcon", _completionPreviewIcon);
    Engine::Bind(f, "Name", _name);
    Engine::Bind(f, "WelcomeText", _welcomeText);
    Engine::Bind(f, "SummaryText", _summaryText);
}

}  // namespace Gameplay::Occasions
