#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Engine {

// An image that materials sample: a file under the content's Art folder ("Characters/Bride.png"). The
// window backend reads and uploads it the first time something draws with it; headless it is only a
// name. Two textures naming the same file are the same image to the renderer. An empty file draws white;
// a path that is absolute or climbs out of the Art folder is refused (logged, treated as empty).
class Texture final : public Asset {
  public:
    static constexpr const char* Folder = "Art";

    std::string file;

    bool IsEmpty() const { return file.empty(); }

    // One texture per file for the whole run, for code that has a file name but no authored texture (a
    // sprite's image put on a material). The texture lives until the process ends.
    static Texture& Shared(const std::string& file);

    void Fields(FieldVisitor& f) override;
    void OnAfterLoad() override;
};

}  // namespace Engine
