/*
 * Registers the text component and lists its fields for a visitor.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::Text);

namespace Engine {

void Text::Fields(FieldVisitor& f) {
    // The base class's fields are visited too, ahead of the text's own.
    Graphic::Fields(f);
    f.Field("text", text);
    f.Field("fontSize", fontSize);
    f.Field("outlineColor", outlineColor);
    f.Field("outlineWidth", outlineWidth);
    Bind(f, "alignment", alignment);
}

}  // namespace Engine
