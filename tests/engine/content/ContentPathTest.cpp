/*
 * Builds a scratch folder tree with symbolic links and checks which paths IsInsideFolder counts as
 * inside a given folder. A table pairs paths with the expected answer, and one loop runs them all
 * before the tree is removed. The answer has to depend on where a path leads once links and '..'
 * are followed, not on how it is spelled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentPath.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// A content folder with a file, a folder, links that stay inside and links that lead out, and a folder
// beside it named like the content folder plus a suffix.
TEST(IsInsideFolder, FollowsEveryLinkBelowTheFolderAndNothingLexicalFoolsIt) {
    const fs::path base = Testing::ScratchFolder("wedding-content-path");
    // Clears what an interrupted run may have left: create_symlink throws if the link already
    // exists.
    fs::remove_all(base);
    fs::create_directories(base / "content" / "Sub");
    fs::create_directories(base / "outside");
    // As text, "content-2" starts with "content", so a plain prefix comparison would wrongly take
    // it as inside.
    fs::create_directories(base / "content-2");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is used.
    std::ofstream(base / "content" / "Sub" / "File.json") << "{}";
    std::ofstream(base / "outside" / "Secret.json") << "{}";
    // The first argument is what the link points to, the second the link itself.
    fs::create_symlink(base / "content" / "Sub" / "File.json", base / "content" / "InnerLink.json");
    fs::create_symlink(base / "outside" / "Secret.json", base / "content" / "Sub" / "OuterLink.json");
    fs::create_directory_symlink(base / "outside", base / "content" / "Away");
    fs::create_directory_symlink(base / "content" / "Sub", base / "content" / "Here");
    // Leads to the content folder from outside it; a path through here is spelled outside but ends
    // inside.
    fs::create_directory_symlink(base / "content", base / "linked-content");

    const fs::path content = base / "content";
    // The folder is part of the case because one row writes it with a last slash. Rows for missing
    // files show that a path need not exist: the part that does exist still decides, so a missing
    // name under "Away" is outside.
    struct Case {
        const char* name;
        fs::path path;
        fs::path folder;
        bool inside;
    } cases[] = {
        {"a plain file", content / "Sub" / "File.json", content, true},
        {"a name that does not exist", content / "Sub" / "Missing" / "File.json", content, true},
        {"the folder itself", content, content, true},
        {"the folder written with a last slash", content / "Sub" / "File.json", content.string() + "/", true},
        {"a file link to a file inside", content / "InnerLink.json", content, true},
        {"a folder link to a folder inside", content / "Here" / "File.json", content, true},
        {"a file link leading out", content / "Sub" / "OuterLink.json", content, false},
        {"a folder link leading out", content / "Away" / "Secret.json", content, false},
        {"a missing file under a folder link leading out", content / "Away" / "Missing.json", content, false},
        {"a '..' climbing out", content / "Sub" / ".." / ".." / "outside" / "Secret.json", content, false},
        {"a '..' staying inside", content / "Sub" / ".." / "Sub" / "File.json", content, true},
        {"a folder named like it with a suffix", base / "content-2", content, false},
        {"the folder reached through a link to it", base / "linked-content" / "Sub" / "File.json", content,
         true},
        {"a file outside", base / "outside" / "Secret.json", content, false},
    };
    // EXPECT lets the other rows run after a failure and reaches the clean-up; the row's name
    // tells which one failed.
    for (const Case& c : cases) EXPECT_EQ(Engine::IsInsideFolder(c.path, c.folder), c.inside) << c.name;
    fs::remove_all(base);
}

}  // namespace
