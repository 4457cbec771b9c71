/*
 * Checks how Engine::Trace opens its output file and how it gives it up when a write fails, using
 * a fifo, a folder, device nodes and a lowered file size limit. The trace is state shared by the
 * whole process, so the fixture resets it after each test before deleting the scratch folder.
 */
#include "engine/core/Trace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class TraceFile : public ::testing::Test {
  protected:
    TraceFile() : folder(Testing::ScratchFolder("wedding-trace")) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~TraceFile() override {
        Engine::Trace::Reset();
        fs::remove_all(folder);
    }
    Engine::LogCapture log;
    fs::path folder;
};

TEST_F(TraceFile, OnlyARegularFileOrANewOneIsOpenedAndNothingBlocks) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directories(folder / "folder");
    // Opening a fifo for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    for (const fs::path& path : {fifo, folder / "folder", fs::path("/dev/full"), fs::path("/dev/null")}) {
        std::string reason;
        EXPECT_FALSE(Engine::Trace::Open(path.string(), &reason)) << path;
        EXPECT_FALSE(Engine::Trace::IsOpen()) << path;
        EXPECT_FALSE(reason.empty()) << path;
    }
    // The refused fifo must be left as it was, not replaced by a regular file.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(Engine::Trace::Open((folder / "new.jsonl").string()));
}

// A disk that fills up under the trace: the size limit stands in for it (the signal it raises is ignored,
// so the write fails as on a full disk).
TEST_F(TraceFile, AFailedWriteIsSaidOnceClosesTheFileAndIsRemembered) {
    const fs::path file = folder / "trace.jsonl";
    ASSERT_TRUE(Engine::Trace::Open(file.string()));
    Engine::Trace::Record("state", {{"name", std::string("LoadState")}});
    EXPECT_FALSE(Engine::Trace::Failed());

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process; ignored, it lets the write past the limit return an
    // error instead.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised back to the saved value without special
    // rights.
    small.rlim_cur = static_cast<rlim_t>(fs::file_size(file) + 10);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 5; ++i) Engine::Trace::Record("state", {{"name", std::string("IdleState")}});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(Engine::Trace::Failed());
    EXPECT_FALSE(Engine::Trace::IsOpen());
    // Five records were attempted after the limit was set, yet only one line is logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    // Opening a trace again starts with a clean record.
    ASSERT_TRUE(Engine::Trace::Open(file.string()));
    EXPECT_FALSE(Engine::Trace::Failed());
}

}  // namespace
