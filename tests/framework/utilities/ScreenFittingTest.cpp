/*
 * Checks two components that adapt the interface to the screen: TabletScaler, which picks the
 * canvas scaler's width-or-height match from the screen's proportions, and SafeArea, which turns a
 * pixel rectangle into panel anchors. Every scene test sets the screen, builds the canvas and
 * starts the scene through one of the Start overloads. Later calls to Screen::Set stand for a
 * resize or rotation, and the components are expected to react without another call. The greatest
 * common divisor that reduces the proportions is also tested on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/SafeArea.h"
#include "framework/utilities/TabletScaler.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace {

using Quillon::Utilities::SafeArea;
using Quillon::Utilities::TabletScaler;

// Differs from both values the tablet scaler sets, 0.5 and 1.0, so a kept match cannot be mistaken
// for a chosen one.
constexpr float kAuthoredMatch = 0.6f;

// A canvas whose scaler carries the tablet scaler (authored match 0.6), and under it a panel with the
// safe area, authored stretched over the canvas with a 10-unit margin; both wake on the screen each case
// sets first.
class ScreenFittingTest : public Testing::EngineTest {
  protected:
    // The safe area is x, y, width and height in pixels, with y counted from the bottom edge.
    void Start(int width, int height, glm::vec4 safeArea) {
        Engine::Screen::Set(width, height, 320.0f, safeArea);
        Start();
    }
    void Start(int width, int height) {
        Engine::Screen::Set(width, height, 320.0f);
        Start();
    }
    // Expects the screen to be set already, which is why tests go through the two overloads above.
    // The authored match and offsets are written before the scene starts, so the components find
    // them in place when they wake.
    void Start() {
        auto& canvas = scene->CreateRoot("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        scaler = &canvas.AddComponent<Engine::CanvasScaler>();
        scaler->referenceResolution = {720, 1280};
        scaler->matchWidthOrHeight = kAuthoredMatch;
        tablet = &canvas.AddComponent<TabletScaler>();
        auto& hud = canvas.CreateChild("Hud");
        panel = &hud.AddComponent<Engine::RectTransform>();
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetOffsetMin({10, 10});
        panel->SetOffsetMax({-10, -10});
        safe = &hud.AddComponent<SafeArea>();
        scene->Start();
    }

    Engine::CanvasScaler* scaler = nullptr;
    TabletScaler* tablet = nullptr;
    Engine::RectTransform* panel = nullptr;
    SafeArea* safe = nullptr;
};

struct MatchCase {
    const char* name;
    int width, height;
    float match;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatchCase; failures then show the case name instead of raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class TabletMatchTest : public ScreenFittingTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TabletMatchTest, TheMatchFollowsTheScreensReducedProportions) {
    const MatchCase& c = GetParam();
    Start(c.width, c.height);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
}

// Sizes are judged after division by their greatest common divisor. 1536 x 2048 divides by 512 to
// 3:4 and gives 1.0; 768 x 1280 divides by 256 to 3:5 and gives 0.5. 1080 x 1920 becomes 9:16 and
// keeps the authored value. Landscape and square screens get 1.0, and a zero width leaves the
// match alone.
INSTANTIATE_TEST_SUITE_P(
    Screens, TabletMatchTest,
    ::testing::Values(MatchCase{"Tablet3to4", 1536, 2048, 1.0f}, MatchCase{"Phone3to5", 768, 1280, 0.5f},
                      MatchCase{"Phone9to16KeepsTheAuthoredMatch", 1080, 1920, kAuthoredMatch},
                      MatchCase{"Phone1to2KeepsTheAuthoredMatch", 1080, 2160, kAuthoredMatch},
                      MatchCase{"LandscapeTablet", 2048, 1536, 1.0f},
                      MatchCase{"LandscapeWindow", 1280, 720, 1.0f}, MatchCase{"Square", 1000, 1000, 1.0f},
                      MatchCase{"NoWidth", 0, 1280, kAuthoredMatch},
                      MatchCase{"NoScreen", 0, 0, kAuthoredMatch}),
    Testing::CaseName{});

TEST_F(ScreenFittingTest, TheMatchFollowsAResizeFromTheAuthoredValue) {
    Start(720, 1280);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, kAuthoredMatch);
    Engine::Screen::Set(1280, 720, 320.0f);  // turned to landscape
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
    Engine::Screen::Set(768, 1280, 320.0f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    // Coming from 0.5, the match must return to 0.6, so the scaler has to remember the authored
    // value rather than keep the last one it set.
    Engine::Screen::Set(1080, 1920, 320.0f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, kAuthoredMatch);

    tablet->SetEnabled(false);
    Engine::Screen::Set(1000, 1000, 320.0f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, kAuthoredMatch) << "a disabled scaler does not follow";
    // No new screen size is set here; enabling alone must apply the square screen's match.
    tablet->SetEnabled(true);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f) << "enabled again, it catches up";
}

TEST_F(ScreenFittingTest, GreatestCommonDivisorByRemainders) {
    // 2048 % 1536 leaves 512 and 1536 % 512 leaves 0, so the answer is 512. With the arguments
    // swapped, the first remainder merely exchanges them. A zero second argument returns the first
    // one.
    EXPECT_EQ(TabletScaler::GCD(2048, 1536), 512);
    EXPECT_EQ(TabletScaler::GCD(1536, 2048), 512);
    EXPECT_EQ(TabletScaler::GCD(1280, 0), 1280);
    EXPECT_EQ(TabletScaler::GCD(7, 3), 1);
}

TEST_F(ScreenFittingTest, ASafeAreaOfTheWholeScreenAnchorsTheWholeCanvas) {
    Start(1080, 1920);
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(panel->OffsetMin(), glm::vec2(10, 10)) << "the authored offsets stay";
    EXPECT_EQ(panel->OffsetMax(), glm::vec2(-10, -10));
}

TEST_F(ScreenFittingTest, APhonesNotchAndCornersAreLeftOutAndFollowARotation) {
    // 1000 x 2000 with 100 pixels of notch at the top and 50 of rounded corner at the bottom.
    Start(1000, 2000, {0, 50, 1000, 1850});
    // The bottom anchor is 50 / 2000 = 0.025 and the top one (50 + 1850) / 2000 = 0.95.
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0.025f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, 1.0f);

    // Turned: the notch is on the left now.
    Engine::Screen::Set(2000, 1000, 320.0f, {100, 0, 1850, 1000});
    // Now the width is 2000: 100 / 2000 = 0.05 and (100 + 1850) / 2000 = 0.975.
    EXPECT_FLOAT_EQ(panel->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, 0.975f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 1.0f);
    EXPECT_EQ(panel->OffsetMin(), glm::vec2(10, 10));
}

TEST_F(ScreenFittingTest, OnAScreenOfNoSizeTheSafeAreaLeavesTheAnchorsAlone) {
    Start(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(1, 1));
    // One zero side is enough to leave the anchors alone, as dividing by it would give no usable
    // value.
    Engine::Screen::Set(720, 0, 320.0f);
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(ScreenFittingTest, ASafeAreaReachingPastTheScreenIsHeldToIt) {
    // Unclamped, the left edge would be -50 / 1000 = -0.05, the right 1150 / 1000 = 1.15 and the
    // top 2600 / 2000 = 1.3. These are held to 0 and 1, while the bottom, 100 / 2000 = 0.05, is
    // within range and stays.
    Start(1000, 2000, {-50, 100, 1200, 2500});
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0, 0.05f));
    EXPECT_EQ(panel->AnchorMax(), glm::vec2(1, 1));
}

}  // namespace
