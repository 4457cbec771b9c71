/*
 * Drives the event system over small canvases and checks which object a screen point hits and
 * whether a button gets its click. The first fixture asks for raycasts directly, while the second
 * builds a popup with one button and counts clicks through its listener. Taps arrive in several
 * ways: as press and release pairs, as mouse and touch state picked up by a frame, and as scripted
 * taps by object or path. Several tests ask the same question by more than one route and require
 * the answers to agree. Tables of cases share one scene, so each change has to be undone before
 * the next case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace {

using Engine::GameObject;

// Gives a miss a name of its own, so that hits and misses can be compared as strings and a failure
// prints the object that was hit.
std::string hitName(GameObject* hit) {
    return hit ? hit->Name() : "nothing";
}

// Hears presses and releases, as an input listener under the popups would.
struct PointerProbe : Engine::Component, Engine::IPointerDownHandler, Engine::IPointerUpHandler {
    std::vector<std::string> heard;
    void OnPointerDown(const Engine::PointerEventData& e) override {
        heard.push_back("down " + std::to_string(int(e.position.x)) + "," +
                        std::to_string(int(e.position.y)));
    }
    void OnPointerUp(const Engine::PointerEventData& e) override {
        heard.push_back("up " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y)));
    }
};

using Raycasting = Testing::UiTest;

TEST_F(Raycasting, TheTopmostDrawnRaycastTargetIsHit) {
    // Back covers 0..400; Panel is Back's child at 100..300; Front is a later sibling of Back at 250..350.
    auto& root = canvas();
    auto& back = image(root, "Back", {0, 0}, {400, 400});
    auto& panel = image(back, "Panel", {100, 100}, {200, 200});
    auto& front = image(root, "Front", {250, 250}, {100, 100});
    auto& groupHolder = image(root, "Grouped", {0, 350}, {50, 50});
    auto& group = groupHolder.AddComponent<Engine::CanvasGroup>();
    auto& other = canvas("Other", 0);
    auto& overlay = image(other, "Overlay", {0, 0}, {40, 40});
    // This image spans the whole screen but has no canvas above it, so it must not be hit. The
    // last case relies on it: at (600, 1000) it is the one rectangle under the point, and the
    // answer is still nothing.
    auto& loose = scene->CreateRoot("Loose");
    box(loose, {0, 0}, {720, 1280}).gameObject().AddComponent<Engine::Image>();
    scene->Start();

    struct Case {
        const char* name;
        std::function<void()> change;
        glm::vec2 point;
        std::string expected;
    };
    // The lambdas change the shared objects by reference and run in the loop, not here. Points are
    // chosen where graphics overlap: (275, 275) lies in Back, Panel and Front, so taking Front
    // away must reveal Panel, while (10, 360) lies in Grouped and Back.
    const Case cases[] = {
        {"a child draws over its parent", [] {}, {150, 150}, "Panel"},
        {"the parent outside the child", [] {}, {50, 50}, "Back"},
        {"a later sibling draws over an earlier one's child", [] {}, {275, 275}, "Front"},
        {"a later canvas of equal order draws over", [] {}, {20, 20}, "Overlay"},
        {"a higher sorting order draws over a later canvas",
         [&] { root.GetComponent<Engine::Canvas>()->sortingOrder = 1; },
         {20, 20},
         "Back"},
        {"a graphic that is no raycast target lets the ray through",
         [&] { front.GetComponent<Engine::Image>()->raycastTarget = false; },
         {275, 275},
         "Panel"},
        {"an inactive object lets the ray through", [&] { front.SetActive(false); }, {275, 275}, "Panel"},
        {"a disabled graphic lets the ray through",
         [&] { panel.GetComponent<Engine::Image>()->SetEnabled(false); },
         {150, 150},
         "Back"},
        {"a group that does not block raycasts lets the ray through",
         [&] { group.blocksRaycasts = false; },
         {10, 360},
         "Back"},
        {"a transparent group still blocks", [&] { group.alpha = 0.0f; }, {10, 360}, "Grouped"},
        {"a disabled canvas draws nothing",
         [&] { other.GetComponent<Engine::Canvas>()->SetEnabled(false); },
         {20, 20},
         "Back"},
        {"outside every canvas graphic nothing is hit", [] {}, {600, 1000}, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // No frame runs between the change and the question, so the raycast has to see the new
        // state at once.
        EXPECT_EQ(hitName(events.Raycast(c.point)), c.expected);
        // Undo the change for the next case.
        root.GetComponent<Engine::Canvas>()->sortingOrder = 0;
        // Everything a case may have touched is put back, whichever case ran. A new case that
        // changes something else needs its own line here, or it will leak into the cases after it.
        front.GetComponent<Engine::Image>()->raycastTarget = true;
        front.SetActive(true);
        panel.GetComponent<Engine::Image>()->SetEnabled(true);
        group.blocksRaycasts = true;
        group.alpha = 1.0f;
        other.GetComponent<Engine::Canvas>()->SetEnabled(true);
    }
    (void)overlay;
}

// A popup: Canvas / Popup (outer group) / Group (inner group) / Ok (button with a caption).
class Tapping : public Testing::UiTest {
  protected:
    Tapping()
        : root(canvas()),
          popup(image(root, "Popup", {100, 100}, {400, 400})),
          outer(popup.AddComponent<Engine::CanvasGroup>()),
          groupObject(popup.CreateChild("Group")),
          inner(groupObject.AddComponent<Engine::CanvasGroup>()),
          ok(button(groupObject, "Ok", {50, 50}, {200, 100})),
          caption(image(ok.gameObject(), "Caption", {20, 20}, {160, 60})) {
        box(groupObject, {0, 0}, {400, 400});
        caption.AddComponent<Engine::Text>().text = "OK";
        // Counting in a listener shows that the click was really delivered, apart from what the
        // event system returns.
        ok.onClick.Add([this] { ++clicks; });
    }

    GameObject& root;
    GameObject& popup;
    Engine::CanvasGroup& outer;
    GameObject& groupObject;
    Engine::CanvasGroup& inner;
    Engine::Button& ok;
    GameObject& caption;
    int clicks = 0;
};

TEST_F(Tapping, AButtonTakesATapOnlyWhenEveryGateIsOpen) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool clicks;
    };
    // Filled by the cases that add a covering image, so that the loop can switch that image off
    // again afterwards.
    GameObject* cover = nullptr;
    const Case cases[] = {
        {"everything open", [] {}, true},
        {"the button's object is inactive", [&] { ok.gameObject().SetActive(false); }, false},
        {"a parent is inactive", [&] { groupObject.SetActive(false); }, false},
        {"the button component is disabled", [&] { ok.SetEnabled(false); }, false},
        {"the button is not interactable", [&] { ok.interactable = false; }, false},
        {"its group is not interactable", [&] { inner.interactable = false; }, false},
        {"a group further up is not interactable", [&] { outer.interactable = false; }, false},
        {"a disabled group that is not interactable counts for nothing",
         [&] {
             // The flag alone would block the tap, as the case before shows. Disabling the
             // component as well must take its say away.
             outer.interactable = false;
             outer.SetEnabled(false);
         },
         true},
        {"the group lets raycasts through to what is below", [&] { inner.blocksRaycasts = false; }, false},
        {"the group fades in, not yet interactable",
         [&] {
             inner.alpha = 0.3f;
             inner.interactable = false;
         },
         false},
        {"a half transparent interactable group", [&] { inner.alpha = 0.3f; }, true},
        {"covered by a later graphic",
         [&] {
             // Being created last under the root, the image is a later sibling of the popup and so
             // is drawn over it.
             cover = &image(root, "Cover", {0, 0}, {720, 1280});
         },
         false},
        {"covered by a graphic that is no raycast target",
         [&] {
             cover = &image(root, "Cover", {0, 0}, {720, 1280});
             cover->GetComponent<Engine::Image>()->raycastTarget = false;
         },
         true},
        {"scaled to nothing before it pops in", [&] { ok.transform().SetLocalScale(glm::vec3(0.0f)); },
         false},
    };
    scene->Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Both questions come before the tap, because the tap may run listeners and change the
        // count. All three routes must agree: with one button in the scene, the list holds one
        // entry exactly when the tap is delivered.
        const bool tappable = events.IsTappable(ok);
        const auto all = events.TappableButtons();
        const bool delivered = events.TapObject(ok.gameObject());
        EXPECT_EQ(tappable, c.clicks);
        EXPECT_EQ(all.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(delivered, c.clicks);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        // Undo.
        clicks = 0;
        ok.gameObject().SetActive(true);
        groupObject.SetActive(true);
        ok.SetEnabled(true);
        ok.interactable = true;
        inner.alpha = 1.0f;
        inner.interactable = true;
        inner.blocksRaycasts = true;
        outer.SetEnabled(true);
        outer.interactable = true;
        // Covers are switched off rather than destroyed, so they stay in the tree as inactive
        // objects. Left active, the first one would block the button in each later case that
        // expects a click.
        if (cover) cover->SetActive(false);
        cover = nullptr;
        ok.transform().SetLocalScale(glm::vec3(1.0f));
    }
}

// A click needs the press and the release to lead to the same button, though not at the same
// point: (200, 200) and (210, 210) both fall on the caption and count as one click.
TEST_F(Tapping, PressAndReleaseMustFindTheSameButton) {
    auto& other = button(root, "Other", {600, 600}, {100, 100});
    int otherClicks = 0;
    other.onClick.Add([&] { ++otherClicks; });
    scene->Start();

    events.Press({200, 200});  // on the caption: the click goes to the button above it
    EXPECT_TRUE(events.Release({210, 210}));
    EXPECT_EQ(clicks, 1);

    events.Press({200, 200});
    EXPECT_FALSE(events.Release({650, 650}));
    // The mismatched release above has used up its press. This pair tries the other direction, and
    // the extra release over the popup's button would click if an earlier press on it were still
    // remembered.
    events.Press({650, 650});
    EXPECT_FALSE(events.Release({200, 200}));
    EXPECT_FALSE(events.Release({200, 200}));  // a release without a press does nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(Tapping, PressesGoToPointerHandlersAndTheReleaseToTheSameObject) {
    auto& listenerObject = scene->CreateRoot("Listener");
    // A full-screen transparent catcher on a canvas drawn under the popup's.
    listenerObject.AddComponent<Engine::RectTransform>();
    // The order of -1 puts this canvas under the popup's, so the catcher gets the points that the
    // popup leaves free. It is outside the popup at (10, 20), but beneath the button at (200,
    // 200).
    listenerObject.AddComponent<Engine::Canvas>().sortingOrder = -1;
    auto& catcher = image(listenerObject, "Catcher", {0, 0}, {720, 1280});
    // Full transparency does not take a graphic out of raycasts, which lets an invisible image
    // catch presses.
    catcher.GetComponent<Engine::Image>()->color.a = 0.0f;
    auto& probe = catcher.AddComponent<PointerProbe>();
    scene->Start();

    events.Press({10, 20});
    events.Release({200, 200});  // released over the button: the press's object hears it, no click
    events.Press({200, 200});    // on the button: the catcher below hears nothing
    events.Release({200, 200});
    // The first press and release leave two entries and no click. The second pair adds a click and
    // no entry, so both counts together show that neither pair reached the wrong side.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"down 10,20", "up 200,200"}));
    EXPECT_EQ(clicks, 1);
}

// Input state set between frames has no effect until a frame runs, so each step sets the state and
// then runs one frame. The button is held for a whole frame first, to show that a press by itself
// does not click.
TEST_F(Tapping, TheFramesInputPhaseTurnsMouseAndTouchesIntoTaps) {
    scene->Start();
    // The mouse: down in one frame, up in the next.
    Engine::Input::SetMousePosition({200, 200});
    Engine::Input::SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    Engine::Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);

    // Down and up within one frame.
    Engine::Input::SetMouseButton(0, true);
    Engine::Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_EQ(clicks, 2);

    // A finger; the mouse flags of the same frame are left to the touches.
    Engine::Input::SetTouches({{3, {200, 200}, {0, 0}, Engine::TouchPhase::Began}});
    // The mouse goes down and up alongside the finger. If both were followed, the count would rise
    // by two instead of going from 2 to 3.
    Engine::Input::SetMouseButton(0, true);
    RunFrames(1);
    Engine::Input::SetTouches({{3, {205, 205}, {0, 0}, Engine::TouchPhase::Ended}});
    Engine::Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Tapping, ScriptedTapsGoByPathAndDeliveredTapsAreTraced) {
    // The process id in the name keeps test processes running at the same time from writing to one
    // another's file.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("ui_tap_trace-" + std::to_string(::getpid()) + ".jsonl"))
            .string();
    ASSERT_TRUE(Engine::Trace::Open(file));
    scene->Start();
    // The path names the caption, but the click goes to the button above it, and the trace below
    // records the button's path.
    EXPECT_TRUE(events.TapPath("Canvas/Popup/Group/Ok/Caption"));
    ok.interactable = false;
    // A refusal by a locked button leaves neither a log line nor a trace line. A path that leads
    // nowhere and an object without a rect transform are logged.
    EXPECT_FALSE(events.TapPath("Canvas/Popup/Group/Ok"));
    EXPECT_FALSE(events.TapPath("Canvas/Popup/Missing"));
    auto& plain = scene->CreateRoot("Plain");
    EXPECT_FALSE(events.TapObject(plain));
    // Closed before reading, so that the lines written are in the file.
    Engine::Trace::Close();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"TapPath: no object at 'Canvas/Popup/Missing'",
                                                     "TapObject: 'Plain' has no RectTransform"}));
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Removed before the assertion on the line count, which would leave the test early and the
    // file behind. That assertion also has to come before the first line is indexed.
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("kind":"tap")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("path":"Canvas/Popup/Group/Ok")"), std::string::npos) << lines[0];
}

TEST_F(Tapping, TappableButtonsListsOnlyWhatATapWouldClickInSceneOrder) {
    auto& second = button(root, "Second", {600, 600}, {100, 100});
    auto& hidden = button(root, "Hidden", {600, 100}, {100, 100});
    hidden.gameObject().SetActive(false);
    auto& locked = button(root, "Locked", {600, 300}, {100, 100});
    locked.interactable = false;
    scene->Start();
    // Pointers are compared in order: the popup was added to the root before the second button, so
    // its button comes first. The inactive and the locked button are left out.
    EXPECT_EQ(events.TappableButtons(), (std::vector<Engine::Button*>{&ok, &second}));
}

// What the walk keeps between questions (which branches hold a canvas) follows the tree: a branch that
// gains a canvas, or moves under one, is hit at the next question; one whose canvas leaves it is not.
TEST_F(Raycasting, ABranchIsHitOnceACanvasIsOnItOrAboveIt) {
    auto& plain = scene->CreateRoot("Plain");
    box(plain, {0, 0}, {720, 1280});
    auto& art = image(plain, "Art", {100, 100}, {100, 100});
    auto& later = scene->CreateRoot("Later");
    box(later, {0, 0}, {720, 1280});
    image(later, "Late", {300, 300}, {100, 100});
    scene->Start();
    // Asking before each change matters: it gives the walk the chance to keep an answer, which the
    // next change must then make out of date. Without these questions a stale answer could go
    // unnoticed.
    EXPECT_EQ(hitName(events.Raycast({150, 150})), "nothing");

    plain.AddComponent<Engine::Canvas>();
    EXPECT_EQ(hitName(events.Raycast({150, 150})), "Art");
    EXPECT_EQ(hitName(events.Raycast({350, 350})), "nothing");
    later.SetParent(&plain, true);
    EXPECT_EQ(hitName(events.Raycast({350, 350})), "Late");
    // With no new parent the image becomes a root with no canvas above it, although it keeps its
    // place on screen.
    art.SetParent(nullptr, true);
    EXPECT_EQ(hitName(events.Raycast({150, 150})), "nothing");
}

// A crowded screen: buttons of many sizes over two canvases, overlapping, some covered, some off screen.
// The one-walk answer for every button is what asking about that button alone answers.
TEST_F(Raycasting, TappableButtonsAgreesWithAskingAboutEachButton) {
    auto& low = canvas("Low", 0);
    auto& high = canvas("High", 2);
    std::vector<Engine::Button*> buttons;
    // The multipliers scatter the buttons the same way on each run. For example, button 11 goes on
    // the low canvas at (207, 611) with size 137 x 203. Positions start at -60, so some hang over
    // the edge or lie outside it.
    for (int i = 0; i < 80; ++i) {
        GameObject& parent = i % 3 == 0 ? high : low;
        const glm::vec2 min((i * 97) % 800 - 60, (i * 61) % 1400 - 60);
        const glm::vec2 size(30 + (i * 37) % 300, 20 + (i * 53) % 200);
        buttons.push_back(&button(parent, "B" + std::to_string(i), min, size));
        if (i % 7 == 0) image(buttons.back()->gameObject(), "Label", {0, 0}, {10, 10});
        // Added after its button under the same parent, this image is drawn over the lower half of
        // it. The labels above are children instead, and a hit on a child counts for its button.
        if (i % 11 == 0) image(parent, "Cover" + std::to_string(i), min, {size.x, size.y / 2});
    }
    scene->Start();
    std::vector<Engine::Button*> expected;
    for (Engine::Button* b : buttons)
        if (events.IsTappable(*b)) expected.push_back(b);
    // Scene order is not drawing order: the low canvas was created first, so its buttons are
    // listed first, although the high one is drawn over it.
    std::vector<Engine::Button*> inSceneOrder;
    for (GameObject* root : {&low, &high})
        for (Engine::Button* b : buttons)
            if (b->gameObject().Parent() == root &&
                std::find(expected.begin(), expected.end(), b) != expected.end())
                inSceneOrder.push_back(b);
    // Guards the comparison itself: if nearly none or all of the buttons were tappable, agreement
    // would prove little.
    EXPECT_GT(inSceneOrder.size(), 10u);
    EXPECT_LT(inSceneOrder.size(), buttons.size());
    EXPECT_EQ(events.TappableButtons(), inSceneOrder);
}

}  // namespace
