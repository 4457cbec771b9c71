/*
 * Checks how a popup view fades in and out, when its button takes taps and what it reports on
 * going away. Tests open and close one probe popup through the service, the popup or the view
 * itself, move time on with RunSeconds, and read the canvas group and the probe's record of hides
 * and finished openings. The waits rest on two lengths: a fade-in is over after about 0.5 seconds,
 * a fade-out after about 0.3.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "framework/services/user_interface/PopupService.h"
#include "game/user_interface/text_provider/LocalizedTextDisplay.h"
#include "support/FakeFields.h"
#include "support/PopupFixture.h"
#include "support/ProbePopup.h"

namespace {

using Gameplay::UserInterface::TextProvider::LocalizedTextDisplay;
using Gameplay::UserInterface::TextProvider::PopupTextType;
using PopupTesting::ProbePopup;
using PopupTesting::ProbeView;
using Quillon::Services::UserInterface::PopupService;

// One probe popup, initialised by the popup service as at start-up, with a button in its group.
class PopupViews : public Testing::PopupFixture {
  protected:
    PopupViews() : object(popupObject<ProbePopup, ProbeView>("Probe")) {}

    // Kept out of the constructor so that a test can add labels first, or leave this out and
    // initialise the popup in its own way.
    void start() {
        scene->Start();
        service = std::make_unique<PopupService>(locator, std::vector<Quillon::Popups::PopupBase*>{&popup()});
        buttonOf(object).onClick.Add([this] { ++clicks; });
    }

    ProbePopup& popup() const { return *object.GetComponent<ProbePopup>(); }
    ProbeView& view() const { return popup().View(); }
    Engine::CanvasGroup& group() const { return groupOf(object); }
    bool active() const { return object.ActiveInHierarchy(); }
    bool tapButton() { return tap(buttonOf(object)); }

    Engine::GameObject& object;
    std::unique_ptr<PopupService> service;
    int clicks = 0;
};

TEST_F(PopupViews, TheFadeInGatesTapsUntilItCompletes) {
    start();
    service->Open<ProbePopup>();
    EXPECT_TRUE(active());
    EXPECT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(group().interactable);
    EXPECT_FALSE(tapButton());

    RunSeconds(0.25);
    EXPECT_GT(group().alpha, 0.0f);
    EXPECT_LT(group().alpha, 1.0f);
    EXPECT_FALSE(tapButton());
    EXPECT_EQ(clicks, 0);

    // Two steps of 0.25 make up the half second; one more frame, 1/60 of a second, makes sure that
    // the last step of the fade has run.
    RunSeconds(0.25 + 1.0 / 60);
    EXPECT_EQ(group().alpha, 1.0f);
    EXPECT_TRUE(group().interactable);
    EXPECT_EQ(view().openingEnds, 1);
    EXPECT_TRUE(tapButton());
    EXPECT_EQ(clicks, 1);
}

// Opening a shown view is not a new opening: the labels are written again, but alpha stays at 1
// and input stays on.
TEST_F(PopupViews, OpeningAnOpenViewOnlyRefillsItsLabels) {
    Engine::GameObject& titled =
        box(object.FindChild("Group")->GetComponent<Engine::CanvasGroup>()->gameObject(), "Title", {0, 0},
            {10, 10});
    auto& title = titled.AddComponent<Engine::Text>();
    Testing::FakeFields kinds;
    kinds.values["TextType"] = static_cast<int>(PopupTextType::CautionEventTitle);
    titled.AddComponent<LocalizedTextDisplay>().Fields(kinds);
    Engine::GameObject& bare = box(titled, "Untold", {0, 0}, {10, 10});
    auto& untold = bare.AddComponent<Engine::Text>();
    untold.text = "as authored";
    kinds.values["TextType"] = static_cast<int>(PopupTextType::CautionEventDescription);
    bare.AddComponent<LocalizedTextDisplay>().Fields(kinds);
    start();

    service->Open<ProbePopup>();
    EXPECT_EQ(title.text, "Watch out!");
    // A type without a text empties the label and logs a line, so the authored words do not stay
    // on screen.
    EXPECT_EQ(untold.text, "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Text of type CautionEventDescription wasn't added!"});
    RunSeconds(0.6);

    // A different text is put in by hand to show that the second Open really writes the label.
    title.text = "changed";
    service->Open<ProbePopup>();
    EXPECT_EQ(title.text, "Watch out!");
    EXPECT_EQ(group().alpha, 1.0f);
    EXPECT_TRUE(group().interactable);
    // Longer than a fade-in, so a fade started again by the second Open would have ended by now
    // and raised the count to 2.
    RunSeconds(1.0);
    EXPECT_EQ(view().openingEnds, 1);
}

// The probe's hides list holds the flag given to each Hide: true when the view went at once, false
// when it faded.
TEST_F(PopupViews, ClosingReportsHowTheViewWentAway) {
    start();
    // A closed view ignores a close: no Hide at all.
    popup().Close(true);
    popup().Close(false);
    EXPECT_TRUE(view().hides.empty());

    // Instantly: gone in the same call, transparent, Hide(true).
    popup().Open();
    RunSeconds(0.6);
    popup().Close(true);
    EXPECT_FALSE(active());
    EXPECT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(group().interactable);
    EXPECT_EQ(view().hides, std::vector<bool>{true});

    // Faded: input off at once, still shown while it fades, then Hide(false).
    view().hides.clear();
    popup().Open();
    RunSeconds(0.6);
    popup().Close(false);
    EXPECT_FALSE(group().interactable);
    RunSeconds(0.25);
    EXPECT_TRUE(active());
    EXPECT_GT(group().alpha, 0.0f);
    EXPECT_TRUE(view().hides.empty());
    // Together with the 0.25 above this makes 0.3 seconds, the length of the fade-out, plus a
    // frame for the closing step.
    RunSeconds(0.05 + 1.0 / 60);
    EXPECT_FALSE(active());
    EXPECT_EQ(view().hides, std::vector<bool>{false});
}

// The instant close comes 0.1 seconds into the fade-out and has to stop it, or the end of that
// fade would add a false to the list.
TEST_F(PopupViews, AnInstantCloseDuringTheFadeOutNeverReportsAFadedCloseLater) {
    start();
    popup().Open();
    RunSeconds(0.6);
    popup().Close(false);
    RunSeconds(0.1);
    popup().Close(true);
    EXPECT_FALSE(active());
    RunSeconds(1.0);
    EXPECT_EQ(view().hides, std::vector<bool>{true});

    // Nor does the stale fade close the view when it is opened again at once.
    popup().Open();
    RunSeconds(1.0);
    EXPECT_TRUE(active());
    EXPECT_EQ(view().hides, std::vector<bool>{true});
}

// The fade-in is cut off after 0.1 seconds. Were it to run on, its end would switch input on while
// the view is going away. Checking frame by frame matters, as a single frame with input is enough
// for a tap.
TEST_F(PopupViews, AFadedCloseDuringTheFadeInNeverLetsTheClosingViewTakeInput) {
    start();
    popup().Open();
    RunSeconds(0.1);
    popup().Close(false);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_FALSE(group().interactable) << "frame " << frame;
    }
    EXPECT_FALSE(active());
    EXPECT_EQ(view().hides, std::vector<bool>{false});
    EXPECT_EQ(view().openingEnds, 0);

    // The next opening starts from transparent, without input, and fades in afresh.
    popup().Open();
    EXPECT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(tapButton());
    RunSeconds(0.5 + 1.0 / 60);
    EXPECT_TRUE(tapButton());
}

// The first fade-in is dropped with 0.2 of its 0.5 seconds left. If it lived on, taps would get
// through 0.2 seconds into the second opening, so the check at 0.3 catches it.
TEST_F(PopupViews, AnInstantCloseDuringTheFadeInLeavesNoStaleFadeForTheNextOpening) {
    start();
    popup().Open();
    RunSeconds(0.3);
    popup().Close(true);
    popup().Open();
    // The first fade-in would have ended here and let taps through.
    RunSeconds(0.3);
    EXPECT_FALSE(group().interactable);
    EXPECT_FALSE(tapButton());
    RunSeconds(0.2 + 1.0 / 60);
    EXPECT_TRUE(tapButton());
    EXPECT_EQ(view().openingEnds, 1);
}

TEST_F(PopupViews, AViewWithoutFadeSettingsIsReportedAndNeverTakesInput) {
    scene->Start();
    // Init is called directly, without the popup service, because the missing fade settings are
    // the case under test.
    popup().Init(nullptr, locator);
    log.Clear();

    popup().Open();
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"View of type PopupTesting.ProbeView wasn't initialized!"});
    EXPECT_TRUE(active());
    RunSeconds(1.0);
    EXPECT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(group().interactable);

    // It cannot fade out either: a faded close is reported and closes it at once.
    log.Clear();
    popup().Close(false);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"View of type PopupTesting.ProbeView wasn't initialized!"});
    EXPECT_FALSE(active());
    // A fade was asked for, yet the flag is true: it tells how the view went, not how it was asked
    // to go.
    EXPECT_EQ(view().hides, std::vector<bool>{true});
}

// Three calls to Open and five to Close give four lines, because only a real change between shown
// and closed is traced.
TEST_F(PopupViews, EachOpeningAndClosingLeavesOneTraceLine) {
    const std::string file = ::testing::TempDir() + "popup_trace.jsonl";
    ASSERT_TRUE(Engine::Trace::Open(file));
    start();
    popup().Open();
    popup().Open();  // already shown: no line
    RunSeconds(0.6);
    popup().Close(false);
    RunSeconds(0.5);
    popup().Close(true);  // already closed: no line
    // A presenter closing its own view (the start popup's play button) is traced too, once per close.
    popup().Open();
    RunSeconds(0.6);
    view().Close(false);
    // No time has passed since the close above, so its fade is still running, and this call and
    // the next belong to the same close.
    view().Close(false);
    view().Close(true);
    // Closed before the file is read, so that the lines are written out.
    Engine::Trace::Close();

    std::ifstream in(file);
    std::vector<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        auto entry = nlohmann::json::parse(line);
        if (entry["kind"] == "popup")
            seen.push_back(entry["name"].get<std::string>() + " " + entry["action"].get<std::string>());
    }
    std::remove(file.c_str());
    EXPECT_EQ(seen, (std::vector<std::string>{"ProbePopup open", "ProbePopup close", "ProbePopup open",
                                              "ProbePopup close"}));
}

}  // namespace
