/*
 * Tests which files ImageFile::Read accepts and what it logs when it refuses one. Each test gets a
 * scratch content folder, which the fixture installs as the process-wide content root before a
 * read and removes afterwards. The refused cases share one test body: a callback makes
 * Art/Image.png, the read must return nothing, and exactly one log line must name the file and the
 * reason. A FIFO has its own test, because a wrong implementation would block there instead of
 * failing.
 */
#include "engine/render/ImageFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::ImageFile;

// The stream is closed on return, so the bytes are on disk before the test reads the file.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The first 24 bytes of a PNG stating its size; the decoder is never reached for a refused one.
std::string pngHeader(unsigned width, unsigned height) {
    // The length is passed explicitly because the literal holds zero bytes, at which the plain
    // constructor would stop.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    return bytes + std::string(16, '\0');
}

// A content folder with an Art folder, and a folder beside it that is outside the content.
class ImageFileTest : public ::testing::Test {
  public:
    ImageFileTest() {
        base = Testing::ScratchFolder("wedding-images");
        // Clears what an interrupted earlier run may have left; create_symlink, for one, fails if
        // its name already exists.
        fs::remove_all(base);
        fs::create_directories(base / "content" / "Art");
        fs::create_directories(base / "outside");
        Engine::ContentFiles::SetRoot((base / "content").string());
    }
    ~ImageFileTest() override {
        // The root is static state that outlives the fixture, so it is reset before its folder
        // disappears.
        Engine::ContentFiles::SetRoot({});
        fs::remove_all(base);
    }
    fs::path Art(const std::string& name) const { return base / "content" / "Art" / name; }

    // Reads on another thread, so a read that blocks fails the test instead of hanging it: after the
    // deadline a writer opens and closes the FIFO, which ends the blocked read.
    std::optional<std::string> ReadWithin(const std::string& file, const fs::path& fifo) {
        // Capturing file by reference holds because get() below waits for the thread before this
        // function returns.
        auto reading = std::async(std::launch::async, [&file] { return ImageFile::Read(file); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "reading " << file << " blocked";
            // A non-blocking open for writing fails while no reader has the FIFO open, so the
            // attempt is repeated every 50 ms. Once it succeeds, the close gives the reader end of
            // file.
            while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
        }
        return reading.get();
    }

    Engine::LogCapture log;
    fs::path base;
};

TEST_F(ImageFileTest, AFifoIsRefusedAtOnceWithOneLineInsteadOfBlockingTheDraw) {
    // A plain blocking open of a FIFO for reading waits until a writer appears, and here none
    // does.
    ASSERT_EQ(::mkfifo(Art("Pipe.png").c_str(), 0644), 0);
    EXPECT_FALSE(ReadWithin("Pipe.png", Art("Pipe.png")));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Pipe.png"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("not a regular file"), std::string::npos) << log.Lines()[0];
}

// The table is built before any fixture exists, so a case carries a callback that makes its file
// later, inside the running test. The reason need only be part of the logged line.
struct RefusedCase {
    const char* name;
    std::function<void(const ImageFileTest&)> make;  // makes Art/Image.png
    const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because ImageFileTest already derives from
// Test; TestWithParam would add a second Test base.
class RefusedImage : public ImageFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImage, IsOneLineNamingTheFileAndTheReason) {
    GetParam().make(*this);
    EXPECT_FALSE(ImageFile::Read("Image.png"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(Art("Image.png").string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(GetParam().reason), std::string::npos) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImage,
    ::testing::Values(
        RefusedCase{"LargerThanTheLimit",
                    [](const ImageFileTest& fixture) {
                        writeBytes(fixture.Art("Image.png"), "");
                        // Grows the empty file to 16777217 bytes, one more than the limit named in
                        // the expected reason.
                        fs::resize_file(fixture.Art("Image.png"),
                                        ImageFile::MaxBytes + 1);  // sparse: costs nothing
                    },
                    "larger than 16777216 bytes"},
        RefusedCase{
            "APngWiderThanTheLimit",
            [](const ImageFileTest& fixture) { writeBytes(fixture.Art("Image.png"), pngHeader(4097, 16)); },
            "4097x16 pixels, more than 4096 a side"},
        RefusedCase{"APngStatingFourBillionRows",
                    [](const ImageFileTest& fixture) {
                        // Read as a signed 32-bit number this height would be -1 and slip under an
                        // upper limit, so the case needs unsigned arithmetic.
                        writeBytes(fixture.Art("Image.png"), pngHeader(1, 0xffffffffu));
                    },
                    "more than 4096 a side"},
        RefusedCase{"ALinkLeadingOutOfTheContent",
                    [](const ImageFileTest& fixture) {
                        // The target states an acceptable 1x1 size, which leaves its place outside
                        // the content as the reason to refuse it.
                        writeBytes(fixture.base / "outside" / "Secret.png", pngHeader(1, 1));
                        fs::create_symlink(fixture.base / "outside" / "Secret.png", fixture.Art("Image.png"));
                    },
                    "leads out of the content folder"},
        RefusedCase{"AFolder",
                    [](const ImageFileTest& fixture) { fs::create_directories(fixture.Art("Image.png")); },
                    "not a regular file"},
        RefusedCase{"Missing", [](const ImageFileTest&) {}, "No such file"}),
    Testing::CaseName{});

TEST_F(ImageFileTest, ARegularFileOrALinkInsideTheContentIsRead) {
    // 4096 a side is the largest size accepted; the refused case above is one pixel wider.
    writeBytes(Art("Heart.png"), pngHeader(4096, 4096));
    fs::create_directories(base / "content" / "Shared");
    // These four bytes are no PNG, yet they must come back unchanged: Read does not insist on a
    // PNG signature.
    writeBytes(base / "content" / "Shared" / "Ring.png", "ring");
    fs::create_symlink(base / "content" / "Shared" / "Ring.png", Art("Ring.png"));
    EXPECT_EQ(ImageFile::Read("Heart.png"), pngHeader(4096, 4096));
    EXPECT_EQ(ImageFile::Read("Ring.png"), "ring");
    // The streamed part is evaluated only on failure, so an empty log is never indexed.
    EXPECT_TRUE(log.Empty()) << log.Lines()[0];
}

}  // namespace
