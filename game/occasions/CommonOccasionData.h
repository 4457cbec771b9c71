#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/TextOutput.h"
#include "game/occasions/ICompletionPreviewData.h"

namespace Gameplay::Occasions {

// What one occasion type shows in every level of that type: the meter's customer icon, the completion
// card's icon, its name and its welcome and summary texts. Icons name their sprite file under content/.
class CommonOccasionData final : public Engine::Asset, public ICompletionPreviewData {
  public:
    const std::string& HappinessIcon() const { return _happinessIcon; }
    const std::string& CompletionPreviewIcon() const override { return _completionPreviewIcon; }
    const TextOutput& Name() const { return _name; }
    const TextOutput& WelcomeText() const { return _welcomeText; }
    const TextOutput& SummaryText() const override { return _summaryText; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    std::string _happinessIcon;
    std::string _completionPreviewIcon;
    TextOutput _name;
    TextOutput _welcomeText;
    TextOutput _summaryText;
};

}  // namespace Gameplay::Occasions
