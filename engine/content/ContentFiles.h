#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the files that assets name (textures, mesh files) are found: a folder of the content root
// ("Art", "Meshes") and a path relative to it ("Icons/Heart.png"). The application sets the root when it
// loads its content; until then files are looked up relative to the working directory. A path that is
// absolute or climbs out of its folder is refused.
class ContentFiles {
  public:
    static void SetRoot(std::string root) { s_root = std::move(root); }
    static const std::string& Root() { return s_root; }

    // Whether `relative` stays inside the folder it is resolved against.
    static bool IsContained(std::string_view relative);
    // The full path of `relative` under `folder` of the root; empty when the path is refused.
    static std::string Resolve(std::string_view folder, std::string_view relative);

    // The whole file at `path` (a path Resolve answered), or nothing with the reason when it cannot be
    // read safely: it is not a regular file (a FIFO would block the reader, a device never end), it is
    // larger than `maxBytes`, or, links followed, it lies outside the content root. Never blocks.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                           std::string& reason);

  private:
    inline static std::string s_root;
};

}  // namespace Engine
