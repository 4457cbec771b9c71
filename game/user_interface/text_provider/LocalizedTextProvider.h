#pragma once

#include "engine/content/Asset.h"
#include "game/TextOutput.h"
#include "game/user_interface/text_provider/PopupTextType.h"

namespace Gameplay::UserInterface::TextProvider {

// The texts of the popups' fixed labels, by label kind.
class LocalizedTextProvider final : public Engine::Asset {
  public:
    const TextOutput* GetText(PopupTextType textType) const;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace Gameplay::UserInterface::TextProvider
