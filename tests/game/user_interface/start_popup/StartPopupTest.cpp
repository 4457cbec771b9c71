/*
 * Checks a popup that is opaque and takes taps the moment it opens, but fades out once its play
 * button is pressed. The tests open it through the popup service by its type, with an action that
 * sets up the presenter, and press the button by its scene path. The press reaches listeners
 * during the tap itself, and RunSeconds then plays the fade-out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/services/user_interface/IPopupService.h"
#include "game/user_interface/start_popup/IStartPresenter.h"
#include "game/user_interface/start_popup/PopupStart.h"
#include "support/OverlayFixture.h"

namespace {

using Gameplay::UserInterface::StartPopup::PopupStart;

constexpr double frame = 1.0 / 60;

// The start popup of the overlay fixture, opened the way the load state opens it.
class StartPopup : public Testing::OverlayFixture {
  protected:
    void open() {
        ui->PopupService().OpenWithAction<PopupStart>(
            [](PopupStart& popup) { popup.Presenter()->Setup(1, nullptr); });
    }
    PopupStart& popup() const { return *scene->Find("Canvas/Popups/PopupStart")->GetComponent<PopupStart>(); }
    Engine::GameObject& object() const { return popup().gameObject(); }
    Engine::CanvasGroup& group() const {
        return *scene->Find("Canvas/Popups/PopupStart/Group")->GetComponent<Engine::CanvasGroup>();
    }
    bool tapPlay() { return events.TapPath("Canvas/Popups/PopupStart/Group/ButtonPlay"); }
};

TEST_F(StartPopup, ItOpensAtOnceAtFullOpacityAndTakesTapsRightAway) {
    open();
    EXPECT_TRUE(object().ActiveInHierarchy());
    EXPECT_EQ(group().alpha, 1.0f);
    EXPECT_TRUE(group().interactable);
    // With no tween running, the full opacity was set directly and is not a passing value of an
    // animation.
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
    EXPECT_TRUE(tapPlay());

    // Opening it while it is shown changes nothing.
    ui->PopupService().Close<PopupStart>(true);
    open();
    open();
    EXPECT_EQ(group().alpha, 1.0f);
    EXPECT_TRUE(group().interactable);
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(StartPopup, APressOnPlayIsRaisedAtOnceWhileThePopupFadesOut) {
    open();
    std::vector<std::string> seen;
    // The listener notes the popup's state at the very moment of the call. The expected text shows
    // the order: taps are switched off first, then the event is raised, and the opacity drops only
    // afterwards.
    popup().Presenter()->OnPlayButtonClick.Add([&] {
        seen.push_back(std::string(object().ActiveInHierarchy() ? "shown" : "gone") +
                       (group().interactable ? ", taking taps" : ", no taps") +
                       (group().alpha == 1.0f ? ", opaque" : ", fading"));
    });
    EXPECT_TRUE(tapPlay());
    EXPECT_EQ(seen, std::vector<std::string>{"shown, no taps, opaque"});

    // The fade-out takes the configuration's 0.3 s; a second press meanwhile does not reach the button.
    RunSeconds(0.15);
    // Halfway through the fade the popup is still active, so it is the group's refusal of taps
    // that stops this press.
    EXPECT_FALSE(tapPlay());
    EXPECT_TRUE(object().ActiveInHierarchy());
    RunSeconds(0.15 + frame);
    EXPECT_FALSE(object().ActiveInHierarchy());
    EXPECT_EQ(seen.size(), 1u);
}

// Closing must not depend on a listener, so none is added and the fade-out is still expected to
// finish.
TEST_F(StartPopup, APressWithNobodyListeningStillClosesIt) {
    open();
    EXPECT_TRUE(tapPlay());
    RunSeconds(0.3 + frame);
    EXPECT_FALSE(object().ActiveInHierarchy());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
