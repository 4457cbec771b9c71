/*
 * Turns the command line into one App::Options and runs the app with it. The arguments are first
 * rewritten so that an --at reaches the right list, then CLI11 parses them, partly into the fields
 * of `options` and partly into local variables that are checked and copied over afterwards. Bad
 * values found after parsing end the program with status 2 before App::Run. The default paths are
 * filled in late, because an empty field must still mean "not given" until then.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"

namespace {

// An --at belongs to the --tap or --screenshot before it: the screenshot's becomes --screenshot-at, so
// the taps' --at values stay paired with their --tap in order.
std::vector<std::string> pairScreenshotTimes(int argc, char** argv) {
    // Copies, because the rename below makes an argument longer than its place in argv.
    std::vector<std::string> args(argv, argv + argc);
    enum class Last { None, Tap, Screenshot } last = Last::None;
    for (std::string& arg : args) {
        // Either the bare name or the name with "=": a plain prefix test would also take
        // --tap-script for a --tap, and --screenshot-at for a --screenshot below.
        if (arg == "--tap" || arg.rfind("--tap=", 0) == 0) {
            last = Last::Tap;
        } else if (arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0) {
            last = Last::Screenshot;
        } else if (arg == "--at" || arg.rfind("--at=", 0) == 0) {
            // Replaces just the four characters of "--at", so a joined value survives: "--at=3"
            // becomes "--screenshot-at=3".
            if (last == Last::Screenshot) arg.replace(0, 4, "--screenshot-at");
            // One --at uses up the option before it. In "--screenshot a.png --at 3 --at 5" the 5
            // stays an --at, and with no --tap given it is refused after parsing.
            last = Last::None;
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments = pairScreenshotTimes(argc, argv);
    // These point into the strings of `arguments`, which must stay unchanged until parsing is
    // done.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size());
    for (std::string& a : arguments) pointers.push_back(a.data());
    App::Options options;
    CLI::App cli{"wedding: run a wedding, one event at a time"};
    cli.add_flag("--headless", options.headless, "No window: virtual clock, as fast as possible");
    // Pairs an option with the string it fills, for the empty-value check after parsing; a new
    // path option needs an entry here to get that check.
    std::vector<std::pair<CLI::Option*, const std::string*>> paths;
    paths.emplace_back(
        cli.add_option("--content", options.contentDir, "Content folder (default: the shipped content)"),
        &options.contentDir);
    paths.emplace_back(cli.add_option("--prefs", options.prefsFile,
                                      "Preference file (default: the per-user data directory)"),
                       &options.prefsFile);
    // Kept as text so that App::ParseSeed decides what counts as a seed and the error message can
    // quote what was typed.
    std::string seed;
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "Seed of the random generator: a whole number from 0 to 2^64-1");
    std::string policy;
    CLI::Option* autoplay =
        cli.add_option("--autoplay", policy,
                       "Play like a person, tapping what a person could tap; the policy picks the answers: "
                       "random (the default), thrifty, lavish, grumpy or best")
            ->expected(0, 1);
    cli.add_option("--levels", options.levels, "Stop after this many levels have ended");
    cli.add_option("--level", options.startLevel,
                   "Play from this level on (the saved level number becomes it)");
    cli.add_option("--frames", options.frames, "Stop after this many frames");
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time");
    std::vector<std::string> tapPaths;
    std::vector<double> tapTimes;
    cli.add_option("--tap", tapPaths, "Object path to tap (repeatable, paired with --at)");
    cli.add_option("--at", tapTimes, "Game second of the matching --tap");
    paths.emplace_back(
        cli.add_option("--tap-script", options.tapScript, "File of timed taps: one 'SECONDS PATH' per line"),
        &options.tapScript);
    paths.emplace_back(
        cli.add_option("--trace", options.traceFile, "Write a JSON-lines trace of the run to this file"),
        &options.traceFile);
    std::string windowSize;
    cli.add_option("--window", windowSize,
                   "Window size WxH in pixels (default 720x1280, scaled to fit the display)");
    cli.add_option("--msaa", options.samples,
                   "Multisampling in the window: samples per pixel, 0 for none (default: 4, none on a "
                   "software renderer)")
        ->check(CLI::Range(0, 16));
    std::vector<std::string> shotFiles;
    std::vector<double> shotTimes;
    cli.add_option("--screenshot", shotFiles,
                   "Write a PNG of the frame at --at SECONDS (window only; repeatable, one run)");
    cli.add_option("--screenshot-at", shotTimes,
                   "Game second of the matching screenshot (same as --at after it)");
    // On a parse error, or for --help, the macro prints its text and returns from main with
    // CLI11's exit code, so nothing below runs.
    CLI11_PARSE(cli, static_cast<int>(pointers.size()), pointers.data());

    // An empty path would quietly mean the default, or nothing at all.
    for (const auto& [option, value] : paths) {
        if (option->count() > 0 && value->empty()) {
            std::fprintf(stderr, "%s wants a path, not an empty text\n", option->get_name().c_str());
            return 2;
        }
    }
    if (seedOption->count() > 0) {
        if (!App::ParseSeed(seed, options.seed)) {
            std::fprintf(stderr, "--seed wants a whole number from 0 to 18446744073709551615, not %s\n",
                         seed.c_str());
            return 2;
        }
    }
    // The count, not the text, tells whether --autoplay was given: on its own it leaves `policy`
    // empty, which turns autoplay on and keeps the policy `options` started with.
    if (autoplay->count() > 0) {
        options.autoplay = true;
        if (!policy.empty()) {
            const auto parsed = App::ParseAutoplayPolicy(policy);
            if (!parsed) {
                std::fprintf(stderr, "--autoplay takes random, thrifty, lavish, grumpy or best, not '%s'\n",
                             policy.c_str());
                return 2;
            }
            options.autoplayPolicy = *parsed;
        }
    }
    if (!windowSize.empty() && !App::ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "--window wants WIDTHxHEIGHT, such as 720x1280\n");
        return 2;
    }
    if (tapTimes.size() > tapPaths.size()) {
        std::fprintf(stderr, "--at without a matching --tap\n");
        return 2;
    }
    // Taps and times pair up by position, and a tap without a time gets second 0: "--tap A --at 3
    // --tap B" taps A at 3 and B at 0.
    for (std::size_t i = 0; i < tapPaths.size(); ++i)
        options.taps.push_back({tapPaths[i], i < tapTimes.size() ? tapTimes[i] : 0.0});
    for (std::size_t i = 0; i < shotFiles.size(); ++i)
        options.screenshots.push_back({shotFiles[i], i < shotTimes.size() ? shotTimes[i] : 0.0});
    if (!App::Validate(options)) return 2;
    if (options.headless && !options.screenshots.empty()) {
        std::fprintf(
            stderr,
            "--screenshot needs the window: drop --headless (SDL_VIDEODRIVER=offscreen needs no display)\n");
        return 2;
    }

    // Empty here means the option was not given, since a given but empty path has already been
    // refused.
    if (options.contentDir.empty()) options.contentDir = App::DefaultContentDir(argv[0]);
    if (options.prefsFile.empty()) options.prefsFile = App::DefaultPrefsFile();
    // Has to follow the defaults, so that it sees the paths the run will really use.
    if (!App::SeparateFiles(options)) return 2;
    return App::Run(options);
}
