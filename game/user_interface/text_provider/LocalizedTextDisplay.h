#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/user_interface/text_provider/PopupTextType.h"

namespace Engine {
class Text;
}

namespace Gameplay::UserInterface::TextProvider {

// A fixed label inside a popup, tagged with its kind; the popup's presenter puts the kind's text on it
// every time the popup opens. The text component is the one on the label's own object.
class LocalizedTextDisplay final : public Engine::Component {
  public:
    PopupTextType TextType() const { return m_TextType; }
    void SetText(const std::string& text);

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    PopupTextType m_TextType = PopupTextType::CompleteEventDescripion;
    Engine::Text* display = nullptr;
};

}  // namespace Gameplay::UserInterface::TextProvider
