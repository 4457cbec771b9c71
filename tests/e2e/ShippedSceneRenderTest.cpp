#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/ImageCompare.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlay = "Game/Canvas/Popups/PopupStart/Group/Popup/ButtonPlay";
// One letter changed on a button is about 200 pixels of these pictures; a few stray edge pixels pass.
const Testing::ImageTolerance kTolerance{24, 0.0001};

// The shipped game on SDL's offscreen driver: the same frames a desktop window shows, on the headless
// clock, so one game second is always the same picture. A picture that differs is kept for a look.
class ShippedSceneRender : public ::testing::Test {
  protected:
    struct Shot {
        const char* name;
        const char* window;
        std::vector<std::string> taps;  // --tap PATH --at SECONDS pairs, before the shot
        const char* at;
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

    // Runs the game until just after the shot and compares the picture to its stored reference;
    // `environment` adds variables to the game's.
    void ExpectMatchesReference(const Shot& shot, std::vector<std::string> environment = {}) {
        SCOPED_TRACE(shot.name);
        const std::string picture = (m_scratch / (std::string(shot.name) + ".png")).string();
        std::vector<std::string> arguments{"--window", shot.window, "--seed",
                                           "7",        "--prefs",   (m_scratch / "prefs.json").string()};
        arguments.insert(arguments.end(), shot.taps.begin(), shot.taps.end());
        arguments.insert(arguments.end(), {"--screenshot", picture, "--at", shot.at, "--seconds",
                                           std::to_string(std::stod(shot.at) + 0.1)});
        environment.insert(environment.end(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        const auto run = Testing::RunGame(arguments, environment);
        fs::remove(m_scratch / "prefs.json");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "") << "nothing is logged on the way";
        const std::string reference =
            std::string(WEDDING_TEST_FIXTURES) + "/render/main-" + shot.name + ".png";
        const auto comparison = Testing::ComparePng(picture, reference, kTolerance);
        EXPECT_TRUE(comparison.matches) << comparison.message;
    }

  private:
    fs::path m_scratch;
};

// The start popup has faded in (opened at the ready report, 0.5 s) and the curtain out; the earnings
// wallet is the HUD's one element on show then, under the popup's shade.
TEST_F(ShippedSceneRender, TheStartPopupMatchesItsReferenceInPortraitAndLandscape) {
    ExpectMatchesReference({"start-portrait", "720x1280", {}, "1.5"});
    ExpectMatchesReference({"start-landscape", "1280x720", {}, "1.5"});
}

// A second after Play the popup has faded out and the HUD of the first level is on show over the venue.
TEST_F(ShippedSceneRender, TheHudOfTheFirstLevelMatchesItsReference) {
    ExpectMatchesReference({"play-portrait", "720x1280", {"--tap", kPlay, "--at", "1.5"}, "2.5"});
    ExpectMatchesReference({"play-landscape", "1280x720", {"--tap", kPlay, "--at", "1.5"}, "2.5"});
}

// A phone of 9:19.5 with a notch 90 pixels deep at the top and rounded corners 40 pixels high at the
// bottom: the HUD's rows keep below the notch and above the corners, while the venue fills the screen.
TEST_F(ShippedSceneRender, TheHudKeepsInsideAPhonesSafeArea) {
    ExpectMatchesReference({"play-notched-phone", "720x1560", {"--tap", kPlay, "--at", "1.5"}, "2.5"},
                           {"WEDDING_SAFE_AREA_INSETS=0,90,0,40"});
}

}  // namespace
