/*
 * Starts a program as a child process, waits for it or kills it, and reads back the files it
 * leaves. Every run goes through runGame, which builds the argument and environment arrays, spawns
 * the child with its standard error sent to a temporary file, and hands the pid to waitFor. The
 * trace functions then turn a file of one JSON object per line into records that can be filtered
 * by kind and field. Input that does not parse is passed over or gives an empty result, not an
 * exception.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

extern char** environ;

namespace Testing {

namespace fs = std::filesystem;

namespace {
// The test's environment with `settings` put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> all;
    // An entry without '=' counts as a name as a whole, since substr with npos takes the full
    // string.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The inherited variable is dropped, not just followed by the new one: with two entries of
        // one name, which of them the child sees would be up to its lookup.
        const bool replaced = std::any_of(settings.begin(), settings.end(),
                                          [&](const std::string& s) { return nameOf(s) == nameOf(text); });
        if (!replaced) all.push_back(text);
    }
    all.insert(all.end(), settings.begin(), settings.end());
    return all;
}
}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    return RunGameKilledAfter(arguments, -1, environment);
}

namespace {
// Waits for the process: killed after `milliseconds` of real time (below 0: never), or as soon as
// `traceFile` holds a line containing `marker` (when it is not empty).
int waitFor(pid_t pid, int milliseconds, const std::string& traceFile, const std::string& marker) {
    int status = 0;
    if (!marker.empty()) {
        for (;;) {
            // With WNOHANG the call gives 0 while the child still runs. Once it gives the pid the
            // child is reaped, so the status has to be returned here and no second wait may
            // follow.
            if (waitpid(pid, &status, WNOHANG) == pid) return status;
            std::ifstream in(traceFile);
            std::stringstream seen;
            seen << in.rdbuf();
            // The file is read from its start on each round, so a marker that was only half
            // written is found on a later one. A file that does not exist yet reads as empty text.
            if (seen.str().find(marker) != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(pid, SIGKILL);
    } else if (milliseconds >= 0) {
        // Killed at that moment unless it ended before (then the wait ends with it).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) return status;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // One more look after the deadline, for a child that ended during the last sleep.
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        kill(pid, SIGKILL);
    }
    // Reaps the killed child, and is the whole wait when there is neither marker nor time limit. A
    // child that ended just before the signal keeps its own exit status, because it stays unreaped
    // until this call.
    waitpid(pid, &status, 0);
    return status;
}

// A non-empty `marker` takes precedence over `milliseconds`. When the spawn fails, the result
// keeps its initial status of -1.
GameRun runGame(const std::string& executable, const std::vector<std::string>& arguments, int milliseconds,
                const std::string& traceFile, const std::string& marker,
                const std::vector<std::string>& environment) {
    GameRun run;
    // Runs may go side by side on threads of one test: each takes a number of its own.
    static std::atomic<int> s_runs{0};
    // The pid keeps test processes that run at the same time apart, the counter the runs within
    // one process.
    std::string errorFile = (fs::temp_directory_path() /
                             ("wedding-stderr-" + std::to_string(getpid()) + "-" + std::to_string(++s_runs)))
                                .string();
    std::vector<std::string> all{executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must neither change nor go away before
    // the spawn; the same holds for `variables` below. Both arrays need the closing null pointer.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // A file, unlike a pipe, needs no reader while the child runs, so much error output cannot
    // block it.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        const int status = waitFor(pid, milliseconds, traceFile, marker);
        // A signal is reported as a shell does it: exit code 3 gives 3, an abort (signal 6) gives
        // 134.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errorFile);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    std::error_code ec;
    fs::remove(errorFile, ec);
    return run;
}
}  // namespace

GameRun RunGameKilledAfter(const std::vector<std::string>& arguments, int milliseconds,
                           const std::vector<std::string>& environment) {
    return runGame(WEDDING_EXECUTABLE, arguments, milliseconds, "", "", environment);
}

GameRun RunGameKilledWhenTraced(const std::vector<std::string>& arguments, const std::string& traceFile,
                                const std::string& text) {
    return runGame(WEDDING_EXECUTABLE, arguments, -1, traceFile, text, {});
}

GameRun RunExecutable(const std::string& executable, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    return runGame(executable, arguments, -1, "", "", environment);
}

std::string TraceLine::Get(const std::string& field) const {
    // With exceptions turned off, bad text gives a discarded value, which is no object and so ends
    // in the empty string.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object() || !j.contains(field)) return "";
    const auto& v = j[field];
    if (v.is_string()) return v.get<std::string>();
    // Other values come back as their JSON text: 3 as "3", true as "true". Comparisons in Lines
    // must use that form.
    return v.dump();
}

std::vector<TraceLine> ReadTrace(const std::string& file) {
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        // Skips blank lines and a last line cut short when the process was killed.
        if (!j.is_object()) continue;
        TraceLine line;
        line.t = j.value("t", 0.0);
        line.kind = j.value("kind", "");
        line.json = text;
        lines.push_back(line);
    }
    return lines;
}

std::vector<TraceLine> Lines(const std::vector<TraceLine>& trace, const std::string& kind,
                             const std::string& field, const std::string& value) {
    std::vector<TraceLine> out;
    // An empty `field` lets the whole kind through. As Get gives "" for an absent field, an empty
    // `value` also matches lines that lack the field.
    for (const auto& line : trace)
        if (line.kind == kind && (field.empty() || line.Get(field) == value)) out.push_back(line);
    return out;
}

std::optional<int> StoredInt(const std::string& prefsFile, const std::string& key) {
    std::ifstream in(prefsFile);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("ints") || !j["ints"].is_object() || !j["ints"].contains(key))
        return {};
    const auto& value = j["ints"][key];
    // A number stored with a fraction, even 3.0, is not taken as an int.
    if (!value.is_number_integer()) return {};
    return value.get<int>();
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "wedding-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable, null-terminated
    // buffer. If it fails, the path stays empty and the destructor removes nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) m_path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
}

void CopyShippedContent(const std::string& destination) {
    // Throws when a file to be copied already exists at the destination, as no overwrite option is
    // given.
    fs::copy(WEDDING_SOURCE_CONTENT_DIR, destination, fs::copy_options::recursive);
}

}  // namespace Testing
