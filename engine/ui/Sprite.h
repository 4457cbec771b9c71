#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Engine {

// An image for the UI: a file under the content's Art folder ("Icons/Heart.png"), read by the window
// backend. An empty file, or none at all, draws as a plain rectangle of the image's colour. A path that
// is absolute or climbs out of the Art folder is refused (logged, treated as empty); so, when first drawn, is
// a file that ImageFile refuses (not a regular file, a link out of the content, too large).
class Sprite final : public Asset {
  public:
    std::string file;

    bool IsEmpty() const { return file.empty(); }

    void Fields(FieldVisitor& f) override;
    void OnAfterLoad() override;
};

}  // namespace Engine
