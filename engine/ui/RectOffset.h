#pragma once

#include "engine/content/Fields.h"

namespace Engine {

// Inner margins of a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    void Fields(FieldVisitor& f) {
        f.Field("left", left);
        f.Field("right", right);
        f.Field("top", top);
        f.Field("bottom", bottom);
    }
};

}  // namespace Engine
