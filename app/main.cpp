#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    App::Options options;
    CLI::App cli{"wedding: run a wedding, one event at a time"};
    cli.add_flag("--headless", options.headless, "No window: virtual clock, as fast as possible");
    cli.add_option("--content", options.contentDir, "Content folder (default: the shipped content)");
    cli.add_option("--prefs", options.prefsFile, "Preference file (default: the per-user data directory)");
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--autoplay", options.autoplay, "Play like a person, tapping what a person could tap");
    cli.add_option("--levels", options.levels, "Stop after this many levels have ended");
    cli.add_option("--frames", options.frames, "Stop after this many frames");
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time");
    std::vector<std::string> tapPaths;
    std::vector<double> tapTimes;
    cli.add_option("--tap", tapPaths, "Object path to tap (repeatable, paired with --at)");
    cli.add_option("--at", tapTimes, "Game second of the matching --tap");
    cli.add_option("--tap-script", options.tapScript, "File of timed taps: one 'SECONDS PATH' per line");
    cli.add_option("--trace", options.traceFile, "Write a JSON-lines trace of the run to this file");
    CLI11_PARSE(cli, argc, argv);

    if (tapTimes.size() > tapPaths.size()) {
        std::fprintf(stderr, "--at without a matching --tap\n");
        return 2;
    }
    for (std::size_t i = 0; i < tapPaths.size(); ++i)
        options.taps.push_back({tapPaths[i], i < tapTimes.size() ? tapTimes[i] : 0.0});
    if (options.contentDir.empty()) options.contentDir = App::DefaultContentDir(argv[0]);
    if (options.prefsFile.empty()) options.prefsFile = App::DefaultPrefsFile();
    return App::Run(options);
}
