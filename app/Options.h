#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayPolicy.h"

namespace App {

// A scripted tap: the object path to tap and the game second at which to tap it.
struct ScriptedTap {
    std::string path;
    double at = 0.0;
};

// A picture of the first frame at or after a game second (window only).
struct Screenshot {
    std::string file;
    double at = 0.0;
};

// The executable's command line, parsed by main.
struct Options {
    bool headless = false;
    std::string contentDir;  // empty: the shipped content
    std::string prefsFile;   // empty: the per-user data directory
    std::optional<unsigned long long> seed;
    bool autoplay = false;
    AutoplayPolicy autoplayPolicy = AutoplayPolicy::Random;  // how the autoplayer picks an answer
    std::optional<int> levels;
    std::optional<int> startLevel;  // --level: the saved level number is set to this before the game starts
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::vector<ScriptedTap> taps;
    std::string tapScript;  // read into `taps` by Validate
    std::string traceFile;
    // Without --headless: the window's size, and the screenshots to take, in one run.
    int windowWidth = 720;
    int windowHeight = 1280;
    // Multisampling in the window (--msaa N); negative: the window chooses (none on a software renderer).
    int samples = -1;
    std::vector<Screenshot> screenshots;
};

// The most a run may be asked for: a million game seconds (about eleven days), as many frames at the
// headless 60 a second, a hundred thousand levels. Beyond, no run could be waited for.
inline constexpr double MaxSeconds = 1e6;
inline constexpr double MaxFrames = 6e7;
inline constexpr double MaxLevels = 1e5;

// Refuses what cannot make a sensible run and reads the tap script's taps after the --tap ones. False,
// with one line on standard error, when a count or a time is negative, the content folder is missing, or
// the tap script is missing or malformed: a run without them would not be the run that was asked for.
bool Validate(Options& options);

// Whether two paths name one file (through links, "..", or as one path), whether or not it exists yet.
bool NamesTheSameFile(const std::string& a, const std::string& b);
// False, with one line on standard error, when --trace names the preference file, its backup or its
// temporary file: the trace would truncate the save before it is read.
bool SeparateFiles(const Options& options);

// Reads a seed: digits only, at most 2^64-1 (the parser alone would wrap "-1" round to the largest).
bool ParseSeed(const std::string& text, std::optional<unsigned long long>& seed);

// Reads "WxH" ("720x1280"); false unless both are positive whole numbers.
bool ParseWindowSize(const std::string& text, int& width, int& height);

// The environment variable that fakes a phone's notch and rounded corners in the window, for tests and
// layout checks: "left,top,right,bottom" in pixels, kept out of the screen's safe area.
inline constexpr const char* SafeAreaInsetsVariable = "WEDDING_SAFE_AREA_INSETS";
// Reads "left,top,right,bottom"; false unless all four are whole numbers from 0 to 99999.
bool ParseSafeAreaInsets(const std::string& text, std::array<int, 4>& insets);

// The shipped content folder: beside the executable when installed, else the source tree's.
std::string DefaultContentDir(const std::string& executablePath);
// The preference file under the user's data directory.
std::string DefaultPrefsFile();

}  // namespace App
