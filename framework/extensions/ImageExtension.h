#pragma once

#include "engine/ui/Image.h"

namespace Quillon::Extensions {

class ImageExtension {
  public:
    // Keeps the image's red, green and blue; takes the new alpha.
    static void SetAlpha(Engine::Image& image, float alpha) { image.color.a = alpha; }
};

}  // namespace Quillon::Extensions
