/*
 * Checks that an event system's list of tappable buttons keeps up with a scene that changes after
 * the first query. The parameterised test builds the same screen for each AnswerCase, asks once,
 * applies the case's change through the references in Screen, and asks the same event system
 * again. A second event system, created only then, must give the same list. The expected lists
 * rest on the exact boxes, in pixels of the 720 x 1280 headless screen, so moving one box can
 * alter several cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CaseName.h"

namespace {

using Engine::GameObject;

// A screen of two buttons, A and B, side by side; a cover (the image Sheet inside the box Shade, which
// holds a canvas group) away from both; and, on a canvas drawn below, an image under A. The question is
// asked once, the case changes things (asking in between where it says), and the question asked again
// must answer what a new event system, asking for the first time, answers.
struct Screen {
    GameObject& canvas;
    Engine::Button& a;
    Engine::Button& b;
    GameObject& shade;
    GameObject& sheet;
    GameObject& below;
    Engine::EventSystem& events;
};

struct AnswerCase {
    const char* name;
    // Runs between the two queries. It may query s.events itself, so that an answer for the
    // halfway state has already been given when the next change comes.
    std::function<void(Screen&)> change;
    // Compared as a whole vector, so the order of the names counts as well as the names.
    std::vector<std::string> tappable;
};

// gtest finds this by argument-dependent lookup and prints a failing case by its name instead of
// dumping the struct's bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// Where the box's corner goes, in its canvas's space (origin at the screen's centre, 360, 640): to
// screen (100, 50), so that the sheet lies over A's centre; and to (500, 50), under B's.
const glm::vec3 overA(-260, -590, 0);
const glm::vec3 besideB(140, -590, 0);

class TappableAnswer : public Testing::UiTest, public ::testing::WithParamInterface<AnswerCase> {};

std::vector<std::string> names(const std::vector<Engine::Button*>& buttons) {
    std::vector<std::string> out;
    for (const Engine::Button* button : buttons) out.push_back(button->gameObject().Name());
    return out;
}

TEST_P(TappableAnswer, FollowsWhatChangedSinceTheLastQuestion) {
    GameObject& root = canvas();
    // A spans x 100 to 300 and y 100 to 200, centre (200, 150); B spans x 400 to 600, centre (500,
    // 150).
    Engine::Button& a = button(root, "A", {100, 100}, {200, 100});
    Engine::Button& b = button(root, "B", {400, 100}, {200, 100});
    GameObject& shade = root.CreateChild("Shade");
    // Spans x 0 to 300 and y 250 to 550, clear of the buttons, whose tops are at 200. Shade is
    // created after them, so as a later sibling it covers whatever it is moved over.
    box(shade, {0, 250}, {300, 300});
    shade.AddComponent<Engine::CanvasGroup>();
    GameObject& sheet = image(shade, "Sheet", {0, 0}, {300, 300});
    GameObject& below = canvas("Below", -1);
    // Ends at x = 200, so A's centre (200, 150) lies on its right edge.
    image(below, "Under", {150, 120}, {50, 50});
    Screen screen{root, a, b, shade, sheet, below, events};
    scene->Start();
    // Shows that nothing is covered at the start, and gives the event system an earlier answer
    // that the change can make out of date.
    ASSERT_EQ(names(events.TappableButtons()), (std::vector<std::string>{"A", "B"}));

    GetParam().change(screen);
    EXPECT_EQ(names(events.TappableButtons()), GetParam().tappable);
    // Has no earlier query behind it. If only the check above fails, the old answer outlived the
    // change; if both fail, the expectation or the tapping rule is at issue.
    Engine::EventSystem fresh(*scene);
    EXPECT_EQ(names(fresh.TappableButtons()), GetParam().tappable);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TappableAnswer,
    ::testing::Values(
        AnswerCase{"NothingChanges", [](Screen&) {}, {"A", "B"}},
        AnswerCase{
            "TheCoversBoxMovesOverA", [](Screen& s) { s.shade.transform().SetLocalPosition(overA); }, {"B"}},
        AnswerCase{"TheCanvasMovesAwayAndTheButtonsWithIt",
                   [](Screen& s) {
                       s.canvas.GetComponent<Engine::Canvas>()->SetEnabled(false);
                       s.canvas.transform().SetLocalPosition({5000, 0, 0});
                   },
                   {}},
        AnswerCase{"BMovesUnderTheCover",
                   [](Screen& s) {
                       // B's centre becomes (150, 350), inside the cover, which has not moved.
                       s.b.gameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({50, 300});
                   },
                   {"A"}},
        AnswerCase{"TheCoverGrowsOverBoth",
                   [](Screen& s) {
                       auto* sheet = s.sheet.GetComponent<Engine::RectTransform>();
                       // Offsets count from Shade's lower-left corner at (0, 250), so the sheet
                       // now spans x 0 to 700 and y 50 to 550, over both centres.
                       sheet->SetOffsetMin({0, -200});
                       sheet->SetOffsetMax({700, 300});
                   },
                   {}},
        AnswerCase{"TheCoverWidensOverBOnceItIsOverA",
                   [](Screen& s) {
                       s.shade.transform().SetLocalPosition(overA);
                       EXPECT_EQ(names(s.events.TappableButtons()), (std::vector<std::string>{"B"}));
                       // From the corner at (100, 50) the sheet now reaches x = 800, past B's
                       // centre at 500.
                       s.sheet.GetComponent<Engine::RectTransform>()->SetSizeDelta({700, 300});
                   },
                   {}},
        AnswerCase{"TheCoverTurnsToLieOverB",
                   [](Screen& s) {
                       s.shade.transform().SetLocalPosition(besideB);
                       // Turns the box anticlockwise about its lower-left corner, (500, 50). B's
                       // centre is 100 above that corner, on the unturned left edge; in the turned
                       // box it is at about (30, 96), well inside.
                       s.shade.transform().SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
                   },
                   {"A"}},
        AnswerCase{
            "AShrinksToNothing", [](Screen& s) { s.a.transform().SetLocalScale(glm::vec3(0.0f)); }, {"B"}},
        AnswerCase{"ACoverThatLetsRaysThroughStillLetsThemAfterMoving",
                   [](Screen& s) {
                       s.sheet.GetComponent<Engine::Image>()->raycastTarget = false;
                       s.shade.transform().SetLocalPosition(overA);
                   },
                   {"A", "B"}},
        AnswerCase{"TheCoversGroupStopsBlockingOnceItIsOverA",
                   [](Screen& s) {
                       s.shade.transform().SetLocalPosition(overA);
                       EXPECT_EQ(names(s.events.TappableButtons()), (std::vector<std::string>{"B"}));
                       // The sheet's own image still takes raycasts; only the group on its parent
                       // changes, so the answer has to take ancestors into account.
                       s.shade.GetComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
                   },
                   {"A", "B"}},
        AnswerCase{"BIsSwitchedOffAndAIsLocked",
                   [](Screen& s) {
                       s.b.gameObject().SetActive(false);
                       s.a.interactable = false;
                   },
                   {}},
        AnswerCase{"TheCanvasBelowIsRaisedAbove",
                   [](Screen& s) { s.below.GetComponent<Engine::Canvas>()->sortingOrder = 1; },
                   {"B"}},
        AnswerCase{"TheCoverIsSwitchedOffAfterCoveringA",
                   [](Screen& s) {
                       s.shade.transform().SetLocalPosition(overA);
                       EXPECT_EQ(names(s.events.TappableButtons()), (std::vector<std::string>{"B"}));
                       s.sheet.GetComponent<Engine::Image>()->SetEnabled(false);
                   },
                   {"A", "B"}}),
    Testing::CaseName{});

}  // namespace
