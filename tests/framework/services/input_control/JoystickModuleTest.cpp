/*
 * Checks the joystick at three levels: its arithmetic alone, the input service driving it from
 * mouse frames, and the widget that draws it. The module takes pointer positions in inches and
 * gives its base position in pixels, so expectations convert by Dpi. ResetJoystick anchors the
 * base at a press and ComputeJoystick then turns the pointer's offset from that base into a
 * direction measured in radii, so the anchor has to come first. The widget tests use no module:
 * they pass a base position and a direction straight to Process.
 */
#include "framework/services/input_control/JoystickModule.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "InputTest.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/JoystickComponentProvider.h"
#include "framework/services/input_control/JoystickUI.h"
#include "framework/services/input_control/ScreenData.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "framework/services/user_interface/ICanvasProvider.h"
#include "support/FakeFields.h"

namespace {

using namespace Quillon::Services;
using InputControl::JoystickModule;

constexpr float Dpi = 100.0f;  // 100 pixels are one inch

// The radius is in inches: the default 0.5 is 50 pixels at this DPI, so a pointer a quarter inch
// from the base gives a direction of length 0.5.
StaticData::InputDataConfig joystickConfig(bool isStatic, bool resetDirection, float radius = 0.5f) {
    Testing::FakeFields fields;
    fields.values["IsUseJoystick"] = true;
    fields.values["Joystick.IsStatic"] = isStatic;
    fields.values["Joystick.IsResetDirection"] = resetDirection;
    fields.values["Joystick.Radius"] = radius;
    StaticData::InputDataConfig config;
    config.Fields(fields);
    return config;
}

void expectNear(glm::vec2 actual, glm::vec2 expected) {
    // The tolerance is absolute. From 128 upwards neighbouring floats lie more than 1e-5 apart, so
    // a pixel position such as 300 has to match exactly.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "y of (" << actual.x << ", " << actual.y << ")";
}

// The pointer in inches; the press re-anchors the joystick there, then the pointer moves.
struct Move {
    glm::vec2 to;
    glm::vec2 direction;
};

TEST(JoystickModule, TheDirectionIsTheOffsetInRadiiAndNeverLongerThanOne) {
    struct Case {
        const char* name;
        bool isStatic;
        // Applied in order to the same joystick; the base is compared once, after the last move.
        std::vector<Move> moves;
        glm::vec2 baseAfter;  // inches
    };
    // Two cases traced: in the diagonal one, (1.3, 1.4) is (0.3, 0.4) from the base, exactly one
    // radius, giving (0.6, 0.8); (4, 5) is 5 inches away and is clamped to the same direction. In
    // the following one, a pointer at x = 2 pulls the base to 2 - 0.5 = 1.5, so returning to 1.75
    // leaves a quarter inch, or 0.5 radii.
    const Case cases[] = {
        {"static, a quarter inch right", true, {{{1.25f, 1}, {0.5f, 0}}}, {1, 1}},
        {"static, an inch right: clamped, the base stays", true, {{{2, 1}, {1, 0}}}, {1, 1}},
        {"static, just past the rim", true, {{{1.6f, 1}, {1, 0}}}, {1, 1}},
        {"static, back from beyond the rim", true, {{{2, 1}, {1, 0}}, {{1.25f, 1}, {0.5f, 0}}}, {1, 1}},
        {"static, diagonal", true, {{{1.3f, 1.4f}, {0.6f, 0.8f}}, {{4, 5}, {0.6f, 0.8f}}}, {1, 1}},
        {"following, an inch right drags the base half an inch", false, {{{2, 1}, {1, 0}}}, {1.5f, 1}},
        {"following, then back a quarter inch",
         false,
         {{{2, 1}, {1, 0}}, {{1.75f, 1}, {0.5f, 0}}},
         {1.5f, 1}},
        {"following, within the rim the base stays", false, {{{1, 1.25f}, {0, 0.5f}}}, {1, 1}},
        {"a pointer on the base gives no direction", true, {{{1.5f, 1}, {1, 0}}, {{1, 1}, {0, 0}}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoystickModule joystick(joystickConfig(c.isStatic, false), Dpi);
        joystick.ResetJoystick({1, 1});
        expectNear(joystick.JoystickPosition(), glm::vec2(100, 100));
        // A new module has no direction yet, so the first press puts the base exactly under the
        // pointer.
        expectNear(joystick.JoystickDirection(), {0, 0});
        for (const Move& move : c.moves) {
            joystick.ComputeJoystick(move.to);
            expectNear(joystick.JoystickDirection(), move.direction);
            // The handle's local position is in radii as well, so it equals the direction.
            expectNear(joystick.JoystickHandleLocalPosition(), move.direction);
            // The slack allows for rounding when an offset is scaled back to length one.
            EXPECT_LE(glm::length(joystick.JoystickDirection()), 1.0f + 1e-6f);
        }
        expectNear(joystick.JoystickPosition() / Dpi, c.baseAfter);
    }
}

TEST(JoystickModule, ANewPressKeepsTheDirectionOrRestartsItFromAlmostNothing) {
    // Without restarting: a press two inches away keeps the direction exactly, the base moves under it.
    JoystickModule keeps(joystickConfig(true, false), Dpi);
    keeps.ResetJoystick({1, 1});
    keeps.ComputeJoystick({1.2f, 1.15f});
    const glm::vec2 before = keeps.JoystickDirection();
    // The direction is (0.2, 0.15) / 0.5 = (0.4, 0.3). To keep it, the base goes to the pointer
    // minus the offset, (3.2 - 0.2, 1.15 - 0.15) = (3, 1) inches, which is (300, 100) pixels.
    keeps.ResetJoystick({3.2f, 1.15f});
    expectNear(keeps.JoystickDirection(), before);
    expectNear(keeps.JoystickPosition(), glm::vec2(300, 100));

    // Restarting: the old heading at a length of 0.05 pixel in radii.
    JoystickModule restarts(joystickConfig(true, true), Dpi);
    restarts.ResetJoystick({1, 1});
    restarts.ComputeJoystick({1.15f, 1.2f});  // (0.3, 0.4): half a radius
    restarts.ResetJoystick({3.2f, 1.15f});
    // The radius is 50 pixels, so the length is 0.05 / 50 = 0.001. The old direction (0.3, 0.4)
    // has the heading (0.6, 0.8), and the expected result is (0.0006, 0.0008).
    const float length = 0.05f / (0.5f * Dpi);
    expectNear(restarts.JoystickDirection(), glm::vec2(0.6f, 0.8f) * length);
    expectNear(restarts.JoystickHandleLocalPosition(), restarts.JoystickDirection());

    // Within the dead zone (a direction whose squared length is below 1e-10) there is no heading to keep:
    // it restarts at zero, with the base under the pointer.
    JoystickModule still(joystickConfig(true, true), Dpi);
    still.ResetJoystick({1, 1});
    // The offset of 2e-6 inch is 4e-6 radii, whose square, 1.6e-11, is under the limit. Floats
    // near 1 are about 1.2e-7 apart, so the offset survives the addition and the direction is
    // small but not zero.
    still.ComputeJoystick({1.0f + 2e-6f, 1});
    EXPECT_GT(glm::length(still.JoystickDirection()), 0.0f);
    still.ResetJoystick({2, 2});
    EXPECT_EQ(still.JoystickDirection(), glm::vec2(0, 0));
    expectNear(still.JoystickPosition(), glm::vec2(200, 200));
}

TEST(JoystickModule, ResetVectorsAndARadiusThatIsNotPositive) {
    JoystickModule joystick(joystickConfig(false, false), Dpi);
    joystick.ResetJoystick({1, 1});
    // Moves a following joystick far enough that direction, handle and base are all non-zero
    // before they are cleared.
    joystick.ComputeJoystick({3, 1});
    joystick.ResetVectors();
    EXPECT_EQ(joystick.JoystickDirection(), glm::vec2(0));
    EXPECT_EQ(joystick.JoystickPosition(), glm::vec2(0));
    EXPECT_EQ(joystick.JoystickHandleLocalPosition(), glm::vec2(0));

    // The capture has to exist before the module, because the message is logged while the module
    // is constructed.
    Engine::LogCapture log;
    JoystickModule broken(joystickConfig(true, false, 0.0f), Dpi);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Radius"), std::string::npos);
    broken.ResetJoystick({0, 0});
    broken.ComputeJoystick({1, 0});
    // A radius of 0 is replaced by the default of JoystickData. One inch from a base at the origin
    // then gives 1 / Radius, which holds for a default of at least one inch; a smaller one would
    // be clamped to 1.
    expectNear(broken.JoystickDirection(), glm::vec2(1.0f / StaticData::JoystickData().Radius, 0));
}

// The input service drives the joystick: a press anchors it under the pointer, every fixed step follows
// the pointer (held or not, active or not).
class JoystickThroughTheService : public Testing::InputTest {
  protected:
    JoystickThroughTheService() {
        Engine::Screen::Set(720, 1280, Dpi);
        config = joystickConfig(true, false);
        service = std::make_unique<InputControl::InputService>(glm::vec2(1), Dpi, listener);
        service->AddModule(std::make_unique<JoystickModule>(config, Dpi));
        ticks->Add(service.get());
        service->SetActive(true);
        InputControl::IJoystick* found = nullptr;
        // ASSERT_TRUE returns from the enclosing function and cannot be used in a constructor, so
        // this is EXPECT_TRUE.
        EXPECT_TRUE(service->TryGetJoystick(found));
        joystick = found;
    }
    // The tick processor belongs to the base fixture and outlives the service, so its pointer is
    // removed first.
    ~JoystickThroughTheService() override { ticks->Remove(service.get()); }

    StaticData::InputDataConfig config;
    std::unique_ptr<InputControl::InputService> service;
    InputControl::IJoystick* joystick = nullptr;
};

TEST_F(JoystickThroughTheService, APressAnchorsTheBaseAndTheFixedStepsFollowThePointer) {
    scene->Start();
    Press({300, 500});
    expectNear(joystick->JoystickDirection(), {0, 0});
    // 25 pixels are a quarter inch, half of the 0.5 inch radius.
    MoveTo({300, 525});
    Step();
    expectNear(joystick->JoystickDirection(), {0, 0.5f});
    Release();
    MoveTo({200, 500});
    Step();
    // The static base stays at (300, 500) after the release. The pointer is 100 pixels to its
    // left, two radii, and the direction is clamped to -1.
    expectNear(joystick->JoystickDirection(), {-1, 0});
    service->SetActive(false);
    MoveTo({300, 510});
    Step();
    // Ten pixels above the same base are 0.1 inch, or 0.2 radii: switching the service off neither
    // clears the joystick nor stops it.
    expectNear(joystick->JoystickDirection(), {0, 0.2f});
}

// A canvas provider over the test canvas, with a scaler whose reference is 800 x 1600.
struct TestCanvas : UserInterface::ICanvasProvider {
    // Both pointers refer to components owned by the test canvas; the fixture sets them before a
    // JoystickUI is built.
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasScaler* scaler = nullptr;
    Engine::Canvas* Canvas() const override { return canvas; }
    Engine::CanvasScaler* Scaler() const override { return scaler; }
};

class OnScreenJoystick : public Testing::UiTest {
  protected:
    OnScreenJoystick() {
        Engine::Screen::Set(720, 1280, Dpi);
        auto& root = canvas();
        canvasProvider.canvas = root.GetComponent<Engine::Canvas>();
        canvasProvider.scaler = &root.AddComponent<Engine::CanvasScaler>();
        canvasProvider.scaler->referenceResolution = {800, 1600};
        auto& object = root.CreateChild("Joystick");
        Engine::RectTransform::Require(object);
        provider = &object.AddComponent<InputControl::JoystickComponentProvider>();
        // The 10 by 10 size is a starting value that the widget is expected to replace with its
        // own.
        outline = &image(object, "Outline", {0, 0}, {10, 10});
        handle = &outline->CreateChild("Handle");  // centred in the outline
        Engine::RectTransform::Require(*handle);
        handle->AddComponent<Engine::Image>();
        // Starts switched off so that the test can see the JoystickUI constructor switch it on.
        object.SetActive(false);
        scene->Start();
        screen.CalculateData(false);
    }

    Engine::RectTransform& rect(Engine::GameObject& o) { return Engine::RectTransform::Require(o); }

    TestCanvas canvasProvider;
    InputControl::JoystickComponentProvider* provider = nullptr;
    Engine::GameObject* outline = nullptr;
    Engine::GameObject* handle = nullptr;
    InputControl::ScreenData screen;
    StaticData::JoystickData data = [] {
        StaticData::JoystickData d;
        d.Radius = 0.5f;
        // The handle's side as a share of the outline's: 0.25 of 800 units is 200.
        d.HandleRadiusMultiplier = 0.25f;
        return d;
    }();
};

TEST_F(OnScreenJoystick, TheOutlineShowsWhileHeldSpansTwoRadiiAndCarriesTheHandle) {
    // Construction alone turns the joystick's object on, hides the outline and sets both sizes,
    // before any press or Process call.
    InputControl::JoystickUI ui(*provider, canvasProvider, screen, data);
    EXPECT_TRUE(provider->gameObject().ActiveSelf());
    EXPECT_FALSE(outline->ActiveSelf());
    // Match 0: the outline's side is the reference width, the handle a quarter of it.
    EXPECT_EQ(rect(*outline).SizeDelta(), glm::vec2(800, 800));
    EXPECT_EQ(rect(*handle).SizeDelta(), glm::vec2(200, 200));

    ui.OnInputDown();
    EXPECT_TRUE(outline->ActiveSelf());
    ui.Process({300, 500}, {0.5f, 0});
    // 7.2 inches across at match 0: 800 units scaled to one inch (two radii). The base, in pixels, is
    // placed in canvas units: the scaler makes one unit 720 / 800 pixels.
    EXPECT_FLOAT_EQ(outline->transform().LocalScale().x, 1.0f / 7.2f);
    // Stops the test if the canvas scale differs, since the positions below are divided by it: 300
    // / 0.9 is about 333.3 units.
    ASSERT_FLOAT_EQ(canvasProvider.canvas->ScaleFactor(), 0.9f);
    expectNear(rect(*outline).AnchoredPosition(), glm::vec2(300, 500) / 0.9f);
    // A direction of length one reaches the outline's rim, half its side: 0.5 * 400 = 200 units.
    expectNear(rect(*handle).AnchoredPosition(), {200, 0});
    ui.OnInputUp();
    EXPECT_FALSE(outline->ActiveSelf());

    // A changed match resizes on the next frame (the height counts now: 1280 / 1600 pixels a unit).
    canvasProvider.scaler->matchWidthOrHeight = 1.0f;
    // The outline has been hidden since OnInputUp, yet Process still resizes and places it.
    ui.Process({300, 500}, {0, -1});
    EXPECT_EQ(rect(*outline).SizeDelta(), glm::vec2(1600, 1600));
    EXPECT_EQ(rect(*handle).SizeDelta(), glm::vec2(400, 400));
    // At match 1 the height sets the size: 1280 pixels are 12.8 inches, so 1600 units shrink to
    // one inch again.
    EXPECT_FLOAT_EQ(outline->transform().LocalScale().x, 1.0f / 12.8f);
    ASSERT_FLOAT_EQ(canvasProvider.canvas->ScaleFactor(), 0.8f);
    expectNear(rect(*outline).AnchoredPosition(), glm::vec2(300, 500) / 0.8f);
    // Half of the new 1600 side is 800, and the direction points straight down.
    expectNear(rect(*handle).AnchoredPosition(), {0, -800});

    // While the joystick's object is off nothing is placed.
    provider->gameObject().SetActive(false);
    ui.Process({10, 10}, {1, 0});
    // The position from the previous Process call remains; (10, 10) was not applied.
    expectNear(rect(*outline).AnchoredPosition(), glm::vec2(300, 500) / 0.8f);
}

}  // namespace
