/*
 * Drives an InputService with a simulated mouse and checks the events it raises and the press
 * state it reports. Build creates the service, hands it to the tick processor, attaches the
 * recorder and starts the scene; it leaves the service inactive, so a test that wants presses
 * heard calls SetActive(true) first. The mouse helpers then run whole frames, and the handlers
 * write strings into a shared list. Heard returns that list and empties it, so an expectation
 * covers what was raised since the previous call.
 */
#include "framework/services/input_control/InputService.h"

#include <gtest/gtest.h>

#include <optional>

#include "InputTest.h"
#include "support/CaseName.h"

namespace {

using Quillon::Services::InputControl::IJoystick;
using Quillon::Services::InputControl::IMultiTouch;
using Quillon::Services::InputControl::InputService;
using Strings = std::vector<std::string>;

// The service built over the listener at 100 DPI, so 100 pixels are one inch.
class InputServiceTest : public Testing::InputTest {
  protected:
    InputService& Build(glm::vec2 sensitivity = {1, 1}) {
        service.emplace(sensitivity, 100.0f, listener);
        // The tick processor receives the address of the object inside the optional, so the
        // service must stay in place while frames run.
        ticks->Add(&*service);
        Record(service->BaseInput());
        scene->Start();
        return *service;
    }
    std::optional<InputService> service;
};

TEST_F(InputServiceTest, WhileInactivePressesAndReleasesAreIgnored) {
    auto& input = Build();
    Press({300, 500});
    MoveTo({500, 500});
    Step(3);
    EXPECT_FALSE(input.BaseInput().IsInputDown());
    EXPECT_EQ(input.BaseInput().Drag(), glm::vec2(0));
    Release();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(InputServiceTest, PressAndReleaseCarryTheEventsPixelPositions) {
    auto& input = Build();
    input.SetActive(true);
    Press({300, 500});
    EXPECT_TRUE(input.BaseInput().IsInputDown());
    // MoveTo runs no frame by itself. The frame run by Release brings in both the new position and
    // the lifted button, which is why the up event carries 310,520.
    MoveTo({310, 520});
    Release();
    EXPECT_FALSE(input.BaseInput().IsInputDown());
    const Strings calls = Heard();
    // Just the two ends are pinned; drag events between them are left open.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "down 300,500");
    EXPECT_EQ(calls.back(), "up 310,520");
}

struct DragCase {
    const char* name;
    glm::vec2 sensitivity;
    glm::vec2 moveTo;  // from the press at (100, 100) pixels, in one fixed step
    // In inches times sensitivity: moving from (100, 100) to (300, 200) is (2, 1) inches, and a
    // sensitivity of (2, 0.5) makes that "4,0.5".
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class InputServiceDragTest : public InputServiceTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(InputServiceDragTest, DragsAreMeasuredInInchesTimesTheSensitivityAtEachFixedStep) {
    const DragCase& c = GetParam();
    auto& input = Build(c.sensitivity);
    input.SetActive(true);
    Press({100, 100});
    Step(2);  // holding still
    EXPECT_EQ(Heard(), Strings{"down 100,100"});

    MoveTo(c.moveTo);
    Step();
    // This is the first movement since the press, so the total drag and the step's delta are
    // equal; the total is raised first.
    EXPECT_EQ(Heard(), (Strings{"drag " + c.expected, "delta " + c.expected}));
    EXPECT_EQ(text(input.BaseInput().Drag()), c.expected);
    EXPECT_EQ(text(input.BaseInput().DeltaDrag()), c.expected);

    Step(2);  // still again: the drag since the press stays, the step's movement is gone
    EXPECT_EQ(Heard(), (Strings{"drag " + c.expected, "drag " + c.expected}));
    EXPECT_EQ(input.BaseInput().DeltaDrag(), glm::vec2(0));

    Release();
    // The release reports raw pixels, untouched by DPI or sensitivity, and its frame adds no
    // further drag.
    EXPECT_EQ(Heard(), Strings{"up " + text(c.moveTo)});
    EXPECT_EQ(input.BaseInput().Drag(), glm::vec2(0));
    Step();
    EXPECT_TRUE(Heard().empty());  // no press held, no drag measured
}

INSTANTIATE_TEST_SUITE_P(Sensitivities, InputServiceDragTest,
                         ::testing::Values(DragCase{"Across", {1, 1}, {300, 100}, "2,0"},
                                           DragCase{"Diagonal", {1, 1}, {300, 200}, "2,1"},
                                           DragCase{"Sensitivities", {2, 0.5f}, {300, 200}, "4,0.5"},
                                           DragCase{"Backwards", {1, 1}, {50, 25}, "-0.5,-0.75"}),
                         Testing::CaseName{});

TEST_F(InputServiceTest, SwitchingOffEndsAHeldPressWhereThePointerIs) {
    auto& input = Build();
    input.SetActive(true);
    Press({300, 500});
    MoveTo({400, 500});
    Step();
    EXPECT_EQ(Heard(), (Strings{"down 300,500", "drag 1,0", "delta 1,0"}));
    // The up event comes from SetActive itself, with no frame run in between, and the drag is
    // cleared at the same time.
    input.SetActive(false);
    EXPECT_FALSE(input.BaseInput().IsInputDown());
    EXPECT_EQ(input.BaseInput().Drag(), glm::vec2(0));
    EXPECT_EQ(Heard(), Strings{"up 400,500"});

    // A second switch-off must stay silent. The mouse button is still down here, so the later
    // Release and the new Press check that neither reaches an inactive service.
    input.SetActive(false);
    Step(2);
    Release();
    Press({300, 500});
    EXPECT_TRUE(Heard().empty());
}

TEST_F(InputServiceTest, SwitchingOffWithNoPressHeldRaisesNothing) {
    auto& input = Build();
    input.SetActive(true);
    Press({300, 500});
    Release();
    EXPECT_EQ(Heard(), (Strings{"down 300,500", "up 300,500"}));
    input.SetActive(false);
    EXPECT_TRUE(Heard().empty()) << "no release at (0, 0) or anywhere else";
    input.SetActive(true);
    Press({10, 20});
    EXPECT_EQ(Heard(), Strings{"down 10,20"}) << "on again, presses are heard";
}

TEST_F(InputServiceTest, ResetLetsGoOfTheListenerForGood) {
    auto& input = Build();
    input.SetActive(true);
    // One handler after both Build and SetActive: activation adds no second subscription.
    EXPECT_EQ(listener->OnInputDown.Count(), 1u);
    input.Reset();
    // Resetting twice is allowed, and the service stays on the tick processor afterwards, so the
    // frames below still run with it.
    input.Reset();
    EXPECT_TRUE(listener->OnInputDown.Empty());
    EXPECT_TRUE(listener->OnInputUp.Empty());
    Press({300, 500});
    Release();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(InputServiceTest, WithoutOptionalModulesTheirLookupsAnswerNothing) {
    auto& input = Build();
    struct : IJoystick {
        glm::vec2 JoystickDirection() const override { return {}; }
    } someJoystick;
    struct : IMultiTouch {
        float TouchZoom() const override { return 0; }
        float TouchZoomDelta() const override { return 0; }
    } somePinch;
    // Both pointers start out non-null, so the checks prove that a failed lookup overwrites the
    // argument with null and does not merely leave it alone.
    IJoystick* joystick = &someJoystick;
    IMultiTouch* multiTouch = &somePinch;
    EXPECT_FALSE(input.TryGetJoystick(joystick));
    EXPECT_EQ(joystick, nullptr);
    EXPECT_FALSE(input.TryGetMultiTouch(multiTouch));
    EXPECT_EQ(multiTouch, nullptr);
}

}  // namespace
