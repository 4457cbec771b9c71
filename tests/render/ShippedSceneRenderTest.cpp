#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/ImageCompare.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlay = "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay";
const char* const kWelcome = "Game/Canvas/Popups/WelcomePopup/Group/Popup/TapButton";
// Compared softened, an edge that moves a pixel passes; a changed panel or colour does not (see
// ReferencePictureToleranceTest).
const Testing::ImageTolerance kTolerance{24, 0.0001};

// The shipped game on SDL's offscreen driver: the same frames a desktop window shows, on the headless
// clock, so one game second is always the same picture. One run takes every picture of a window size; a
// picture that differs is kept for a look.
class ShippedSceneRender : public ::testing::Test {
  protected:
    struct Shot {
        const char* name;
        const char* at;
    };
    struct PictureSet {
        const char* window;
        std::vector<std::string> taps;  // --tap PATH --at SECONDS pairs
        std::vector<Shot> shots;
    };

    ShippedSceneRender() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of other checkouts on this machine out of each other's folder.
        m_scratch = fs::temp_directory_path() /
                    ("wedding-render-" + std::to_string(::getpid()) + "-" + std::string(info->name()));
        fs::create_directories(m_scratch);
    }
    ~ShippedSceneRender() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(m_scratch, ec);
    }

    // Runs the game once, until just after the last shot, and compares each picture to its reference.
    void ExpectMatchesReferences(const PictureSet& set) {
        std::vector<std::string> arguments{"--window", set.window, "--seed",
                                           "4",        "--prefs",  (m_scratch / "prefs.json").string()};
        arguments.insert(arguments.end(), set.taps.begin(), set.taps.end());
        double last = 0.0;
        for (const Shot& shot : set.shots) {
            arguments.insert(arguments.end(), {"--screenshot", picture(shot), "--at", shot.at});
            last = std::max(last, std::stod(shot.at));
        }
        arguments.insert(arguments.end(), {"--seconds", std::to_string(last + 0.1)});
        const auto run = Testing::RunGame(arguments, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "") << "nothing is logged on the way";
        for (const Shot& shot : set.shots) {
            SCOPED_TRACE(shot.name);
            const std::string reference =
                std::string(WEDDING_TEST_FIXTURES) + "/render/main-" + shot.name + ".png";
            const auto comparison = Testing::ComparePng(picture(shot), reference, kTolerance);
            EXPECT_TRUE(comparison.matches) << comparison.message;
        }
    }

  private:
    std::string picture(const Shot& shot) const {
        return (m_scratch / (std::string(shot.name) + ".png")).string();
    }

    fs::path m_scratch;
};

// At 1.5 s the start popup has faded in (opened at the ready report, 0.5 s) and the curtain out; the
// earnings wallet is the HUD's one element on show then, under the popup's shade. Play is tapped right
// after that picture, and a second later the welcome popup greets the first level over the venue. It is
// tapped away; when the first event's popup (seed 4) has grown in, its title, text and answers with
// their prices are on show over the budget, the meter and the counter.
const std::vector<std::string> kToTheFirstEvent{"--tap", kPlay,    "--at", "1.5",
                                                "--tap", kWelcome, "--at", "2.6"};

TEST_F(ShippedSceneRender, ThePortraitPicturesMatchTheirReferences) {
    ExpectMatchesReferences(
        {"720x1280",
         kToTheFirstEvent,
         {{"start-portrait", "1.5"}, {"play-portrait", "2.5"}, {"event-portrait", "4.8"}}});
}

TEST_F(ShippedSceneRender, TheLandscapePicturesMatchTheirReferences) {
    ExpectMatchesReferences(
        {"1280x720",
         kToTheFirstEvent,
         {{"start-landscape", "1.5"}, {"play-landscape", "2.5"}, {"event-landscape", "4.8"}}});
}

}  // namespace
