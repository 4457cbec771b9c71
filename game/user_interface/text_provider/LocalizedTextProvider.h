/*
 * Holds the table from popup label kind to text output that answers GetText, filled through the
 * content field named "dictionary".
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "framework/utilities/SerializableDictionaryBase.h"
#include "game/TextOutput.h"
#include "game/user_interface/text_provider/PopupTextType.h"

namespace Gameplay::UserInterface::TextProvider {

// The texts of the popups' fixed labels, by label kind.
class LocalizedTextProvider final : public Engine::Asset {
  public:
    std::string GetText(PopupTextType textType) const;

    void Fields(Engine::FieldVisitor& f) override { Engine::Bind(f, "dictionary", dictionary); }
    // The lookup table is rebuilt from the bound entries here, once loading has filled them in.
    void OnAfterLoad() override { dictionary.OnAfterDeserialize(); }

  private:
    Quillon::Utilities::SerializableDictionaryBase<PopupTextType, TextOutput> dictionary;
};

}  // namespace Gameplay::UserInterface::TextProvider
