/*
 * Checks how InputServiceRegistrator builds an input service from the static data and a provider
 * on the canvas, and how it connects the result to its surroundings. The fixture registers the
 * static data, the resettables and the tick processor in the locator; Configure then sets the
 * input fields, and Build starts the scene and registers the service. After that a Step ticks the
 * service, and a reset of the resettables takes its handlers off the listener.
 */
#include "framework/services/input_control/InputServiceRegistrator.h"

#include <gtest/gtest.h>

#include <memory>

#include "InputTest.h"
#include "engine/core/Screen.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/input_control/InputComponentProvider.h"
#include "framework/services/input_control/InputService.h"
#include "framework/services/input_control/JoystickComponentProvider.h"
#include "framework/services/resettables/ResettableService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "support/FakeFields.h"

namespace {

using namespace Quillon::Services;
using InputControl::IJoystick;
using InputControl::IMultiTouch;
using Strings = std::vector<std::string>;

// The root configuration as the registrator sees it: only the input configuration.
struct InputOnlyStaticData : StaticData::IGameStaticDataService {
    StaticData::InputDataConfig input;
    StaticData::AudioDataConfig* AudioData() const override { return nullptr; }
    Collectables::CollectableAnimationData* CollectableData() const override { return nullptr; }
    StaticData::GameplayDataConfig* GamePlay() const override { return nullptr; }
    StaticData::InputDataConfig* Input() const override {
        // The getter is const but has to hand out a mutable pointer. Writing through it is well
        // defined, because the fixture's object isn't const itself.
        return const_cast<StaticData::InputDataConfig*>(&input);
    }
    StaticData::PopupDataConfig* PopupData() const override { return nullptr; }
};

// The input provider sits on the canvas, above the listener and an inactive joystick; the screen is at
// 100 DPI, so 100 pixels are one inch.
class InputServiceRegistratorTest : public Testing::InputTest {
  protected:
    InputServiceRegistratorTest() {
        Engine::Screen::Set(720, 1280, 100.0f);
        // The listener is a child of the canvas, so a provider placed on its parent has both the
        // listener and the joystick below it.
        auto& canvasObject = *listener->gameObject().Parent();
        provider = &canvasObject.AddComponent<InputControl::InputComponentProvider>();
        auto& joystick = canvasObject.CreateChild("Joystick");
        joystickProvider = &joystick.AddComponent<InputControl::JoystickComponentProvider>();
        joystick.CreateChild("Outline").AddComponent<Engine::Image>();
        // The joystick provider finds its two images in this nesting, the handle below the
        // outline.
        joystick.FindChild("Outline")->CreateChild("Handle").AddComponent<Engine::Image>();
        // Left inactive, so the tests can show that it is found all the same and that nothing
        // switches it on unasked.
        joystick.SetActive(false);
        locator.RegisterSingle<StaticData::IGameStaticDataService>(&staticData);
        locator.RegisterSingle<Resettables::IResettableService>(&resettables);
        locator.RegisterSingle<Tickable::ITickProcessorService>(ticks);
    }

    // Values go in by field name, so these strings have to match the names InputDataConfig reads.
    // Call this before registering, since the modules are chosen at that point.
    void Configure(Testing::FakeFields::Value sensitivity, bool multiTouch, bool joystick) {
        Testing::FakeFields fields;
        fields.values["DragSensitivity"] = sensitivity;
        fields.values["CalculateMultiTouch"] = multiTouch;
        fields.values["IsUseJoystick"] = joystick;
        staticData.input.Fields(fields);
    }

    // The service is kept in the fixture, so the reference stays valid until the next Build or the
    // end of the test.
    InputControl::InputService& Build() {
        scene->Start();
        service = InputControl::InputServiceRegistrator(locator).RegisterService(provider, nullptr);
        EXPECT_NE(service, nullptr);
        return *service;
    }

    // Declared ahead of the locator, which is given their addresses, so they outlive it; the
    // service comes last and is destroyed first.
    InputOnlyStaticData staticData;
    Resettables::ResettableService resettables;
    ServiceLocator locator;
    InputControl::InputComponentProvider* provider = nullptr;
    InputControl::JoystickComponentProvider* joystickProvider = nullptr;
    std::unique_ptr<InputControl::InputService> service;
};

TEST_F(InputServiceRegistratorTest, TheProviderFindsTheListenerAndTheInactiveJoystick) {
    scene->Start();
    EXPECT_EQ(provider->InputListener(), listener);
    EXPECT_EQ(provider->JoystickComponentProvider(), joystickProvider);
    EXPECT_NE(joystickProvider->JoystickOutline(), nullptr);
    EXPECT_NE(joystickProvider->JoystickHandle(), nullptr);
    EXPECT_TRUE(log.Empty());
}

TEST_F(InputServiceRegistratorTest, TheBuiltServiceIsTickedAtTheScreensDpiAndResetByTheRegistry) {
    Configure(glm::vec2(2, 1), false, false);
    auto& input = Build();
    Record(input.BaseInput());
    input.SetActive(true);
    Press({100, 100});
    MoveTo({200, 300});
    Step();
    // The pointer moves 100 by 200 pixels, which is 1 by 2 inches at 100 DPI; the sensitivity of
    // (2, 1) turns that into 2,2.
    EXPECT_EQ(Heard(), (Strings{"down 100,100", "drag 2,2", "delta 2,2"}));

    // The reset goes through the registry and not the service, so the empty listener events prove
    // that the registrator enrolled the service there.
    resettables.Reset();
    EXPECT_TRUE(listener->OnInputDown.Empty());
    EXPECT_TRUE(listener->OnInputUp.Empty());
    EXPECT_TRUE(log.Empty());
}

TEST_F(InputServiceRegistratorTest, OnlyTheModulesTheConfigurationAsksForAreBuilt) {
    struct Case {
        bool multiTouch, joystick;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.multiTouch) + std::to_string(c.joystick));
        Configure(glm::vec2(1, 1), c.multiTouch, c.joystick);
        auto input = InputControl::InputServiceRegistrator(locator).RegisterService(provider, nullptr);
        // Both start as null, so a pointer filled in despite a false answer would be noticed.
        IJoystick* joystick = nullptr;
        IMultiTouch* multiTouch = nullptr;
        EXPECT_EQ(input->TryGetJoystick(joystick), c.joystick);
        EXPECT_EQ(joystick != nullptr, c.joystick);
        EXPECT_EQ(input->TryGetMultiTouch(multiTouch), c.multiTouch);
        EXPECT_EQ(multiTouch != nullptr, c.multiTouch);
        resettables.Reset();
        // The service is destroyed at the end of this pass while the tick processor lives on, so
        // it has to come off the ticks first; Step then runs a frame without it.
        ticks->Remove(input.get());
        Step();
    }
    EXPECT_FALSE(joystickProvider->gameObject().ActiveSelf());  // no on-screen joystick was asked for
}

TEST_F(InputServiceRegistratorTest, WithoutAnInputConfigurationNothingIsBuilt) {
    // A locator of its own, because the fixture's already holds the static data. The answer is a
    // null service and one logged line, so a caller has to check for null before using it.
    ServiceLocator empty;
    EXPECT_EQ(InputControl::InputServiceRegistrator(empty).RegisterService(provider, nullptr), nullptr);
    EXPECT_EQ(log.Lines(),
              Strings{"Service of type Quillon.Services.StaticData.IGameStaticDataService wasn't added!"});
}

}  // namespace
