#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "framework/services/collectables/eResource.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface::InfoPopups {

// One resource row of a popup: the amount text (the first text on the row or below it) and the icon (the
// descendant "Icon"), whose rectangle is where flying icons of that resource start. Showing a row
// switches its object on; the row stands for the authored Type.
class ResourceInfoBlock final : public Engine::Component {
  public:
    Quillon::Services::Collectables::eResource Type() const { return m_Type; }
    // The icon's rectangle, or null when the row has no icon.
    Engine::RectTransform* IconTarget() const;

    // Text, text colour and, when one is given, the icon's sprite; then the row is shown.
    void Show(const std::string& text, const glm::vec4& color, Engine::Sprite* sprite);
    void Show(const std::string& text);
    void Hide();

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    Quillon::Services::Collectables::eResource m_Type =
        Quillon::Services::Collectables::eResource::EventBudget;
    Engine::Text* textDisplay = nullptr;
    Engine::Image* iconDisplay = nullptr;
};

}  // namespace Gameplay::UserInterface::InfoPopups
