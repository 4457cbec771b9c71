#pragma once

#include <optional>
#include <string>

#include "engine/content/Asset.h"

namespace Engine {

// A sound asset: `file` is its path under the content folder's Audio/ ("Music/Theme.ogg"). The clip
// only names the sound; a backend loads it. Its length is read from the file's headers the first time
// it is asked for (0 when the format's length is unknown); a missing file is logged once and is 0 long.
class AudioClip final : public Asset {
  public:
    std::string file;

    void Fields(FieldVisitor& f) override;

    // The file's full path, empty when `file` is empty or leaves the Audio folder.
    std::string FullPath() const;
    float Length() const;
    // A backend that knows better (it decoded the sound) may state the length.
    void SetLength(float seconds) { m_length = seconds; }

  private:
    mutable std::optional<float> m_length;
};

}  // namespace Engine
