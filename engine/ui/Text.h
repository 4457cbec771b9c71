#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A line or block of text in its rectangle, drawn by the window backend in the graphic's colour with an
// optional outline (none while the outline width is 0). Headless it only holds the data.
class Text final : public Graphic {
  public:
    std::string text;
    float fontSize = 36.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& f) override;
};

}  // namespace Engine
