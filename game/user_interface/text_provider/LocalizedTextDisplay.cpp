/*
 * Writes a given text to the label's own text component and binds the label's kind to the content
 * field TextType.
 */
#include "game/user_interface/text_provider/LocalizedTextDisplay.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::TextProvider::LocalizedTextDisplay);

namespace Gameplay::UserInterface::TextProvider {

void LocalizedTextDisplay::SetText(const std::string& text) {
    // Without a text component the text is dropped, not kept for later.
    if (display) display->text = text;
}

void LocalizedTextDisplay::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "TextType", m_TextType);
}

void LocalizedTextDisplay::OnValidate() {
    display = gameObject().GetComponent<Engine::Text>();
}

}  // namespace Gameplay::UserInterface::TextProvider
