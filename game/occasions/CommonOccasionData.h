#pragma once

#include "engine/content/Asset.h"
#include "game/TextOutput.h"
#include "game/occasions/ICompletionPreviewData.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Occasions {

// What one occasion type shows in every level of that type: the meter's customer icon, the completion
// card's icon, its name and its welcome and summary texts.
class CommonOccasionData final : public Engine::Asset, public ICompletionPreviewData {
  public:
    Engine::Sprite* HappinessIcon() const { return _happinessIcon; }
    Engine::Sprite* CompletionPreviewIcon() const override { return _completionPreviewIcon; }
    const TextOutput& Name() const { return _name; }
    const TextOutput& WelcomeText() const { return _welcomeText; }
    const TextOutput& SummaryText() const override { return _summaryText; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Engine::Sprite* _happinessIcon = nullptr;
    Engine::Sprite* _completionPreviewIcon = nullptr;
    TextOutput _name;
    TextOutput _welcomeText;
    TextOutput _summaryText;
};

}  // namespace Gameplay::Occasions
