/*
 * Checks both sides of keeping the window code in a separate module: a headless run does not load
 * it or the graphics and sound libraries, and a windowed run that cannot use it stops with one
 * line. The first test searches the dynamic loader's report in the run's error output. The second
 * builds a fresh folder per case, holding the executable and whatever the case puts in the
 * module's place.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The loader reports every file it maps, linked or loaded later, when LD_DEBUG asks it to.
TEST(WindowModule, AHeadlessRunLoadsNoWindowSoundOrGraphicsLibrary) {
    Testing::TempDir dir;
    const auto run = Testing::RunGame({"--headless", "--seconds", "0.5", "--prefs", dir.File("prefs.json")},
                                      {"LD_DEBUG=files"});
    EXPECT_EQ(run.status, 0);
    // Guards the searches below, which pass when a name is not found: without a loader report they
    // would all succeed and prove nothing.
    ASSERT_NE(run.errors.find("libstdc++"), std::string::npos) << "the loader's report is missing";
    for (const char* library : {"wedding-window.so", "libSDL2", "libepoxy", "libGL", "libEGL", "libasound"})
        EXPECT_EQ(run.errors.find(library), std::string::npos) << library << " was loaded";
}

// A copy of the executable alone in a folder, so the module beside it is what each case puts there.
TEST(WindowModule, AWindowWithoutAUsableModuleIsRefusedInOneLineNamingIt) {
    Dl_info library{};
    // Looks up the file that holds std::terminate, which gives a real shared object on the machine
    // to stand in for a module that loads but lacks the expected entry point.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::terminate), &library), 0);
    const std::string sharedObjectWithoutEntry = library.dli_fname;
    struct Case {
        const char* name;
        std::function<void(const std::string& module)> place;
        const char* says;
    } cases[] = {
        {"absent", [](const std::string&) {}, "is missing"},
        {"a folder", [](const std::string& module) { fs::create_directory(module); },
         "is not a regular file"},
        {"not a shared object", [](const std::string& module) { std::ofstream(module) << "not code\n"; },
         "does not load"},
        {"no entry point",
         [&](const std::string& module) { fs::copy_file(sharedObjectWithoutEntry, module); },
         "was built from another version"},
    };
    for (const Case& c : cases) {
        Testing::TempDir dir;
        const std::string executable = dir.File("wedding");
        std::error_code sameDisk;
        fs::create_hard_link(WEDDING_EXECUTABLE, executable, sameDisk);
        // A hard link cannot cross file systems, so a failed link falls back to a full copy.
        if (sameDisk) fs::copy_file(WEDDING_EXECUTABLE, executable);
        const std::string module = dir.File("wedding-window.so");
        c.place(module);
        const auto run = Testing::RunExecutable(
            executable, {"--seconds", "1", "--prefs", dir.File("prefs.json")}, {"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find("the window module " + module + " " + c.says), std::string::npos)
            << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find("--headless"), std::string::npos) << c.name;
        // The preferences file serves as evidence of a start: its absence shows that the run was
        // refused before the game wrote anything there.
        EXPECT_FALSE(fs::exists(dir.File("prefs.json"))) << c.name << ": the game started anyway";
    }
}

}  // namespace
