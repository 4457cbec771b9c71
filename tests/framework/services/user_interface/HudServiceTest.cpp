/*
 * Assembles a small HUD and an optional settings popup from bare engine objects, then checks what
 * HudService hands out through GetElement. The fixture constructor lays out the objects,
 * addSettingsPopup may add the popup, and build starts the scene and creates the popup service
 * followed by the HUD service that refers to it. Tests then act through the returned elements and
 * look at the engine objects underneath, so both ends of each element are covered. The captured
 * log is part of the result: an empty log or an exact list of lines is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/popups/settings/AudioSettingsButton.h"
#include "framework/popups/settings/PopupSettings.h"
#include "framework/services/user_interface/HudComponentProvider.h"
#include "framework/services/user_interface/HudService.h"
#include "framework/services/user_interface/LevelDisplay.h"
#include "framework/services/user_interface/PopupService.h"
#include "framework/services/user_interface/SettingsButton.h"
#include "framework/services/user_interface/SettingsButtonComponent.h"
#include "game/user_interface/EventCounterComponent.h"
#include "game/user_interface/EventCounterDisplay.h"
#include "support/PopupFixture.h"

namespace HudTesting {
// Implements the element interface but is never placed on the HUD, so looking it up must fail. It
// sits in a named namespace because the expected log line spells out its qualified name,
// HudTesting.NotOnTheHud.
struct NotOnTheHud final : Quillon::Services::UserInterface::IHudElement {
    void SetActive(bool) override {}
};
}  // namespace HudTesting

namespace {

using Gameplay::UserInterface::EventCounterDisplay;
using HudTesting::NotOnTheHud;
using Quillon::Popups::PopupBase;
using Quillon::Popups::Settings::PopupSettings;
using Quillon::Popups::Settings::SettingsView;
using namespace Quillon::Services::UserInterface;

// The HUD as authored (level text, settings button, event counter row) and, when asked, the settings
// popup among the popups.
class Hud : public Testing::PopupFixture {
  protected:
    Hud() {
        Engine::GameObject& hud = canvas->CreateChild("Hud");
        stretch(hud);
        hud.AddComponent<HudComponentProvider>();
        levelText = &box(hud, "LevelDisplay", {0, 1200}, {300, 60}).AddComponent<Engine::Text>();
        Engine::GameObject& settings = box(hud, "SettingsButton", {600, 1200}, {100, 60});
        settings.AddComponent<Engine::Image>();
        settingsButton = &settings.AddComponent<Engine::Button>();
        settings.AddComponent<SettingsButtonComponent>();
        counter = &box(hud, "EventCounter", {0, 1100}, {400, 60});
        counter->AddComponent<Gameplay::UserInterface::EventCounterComponent>();
        box(*counter, "Title", {0, 0}, {400, 30}).AddComponent<Engine::Text>();
        box(*counter, "Holder", {0, 30}, {400, 30}).AddComponent<Engine::Image>();
    }

    // Call this before build, which passes the popups list to the popup service's constructor.
    // Calling it afterwards would leave that service constructed from an empty list.
    void addSettingsPopup() {
        Engine::GameObject& popup = popupObject<PopupSettings, SettingsView>("Settings");
        Engine::GameObject& panel = box(*popup.FindChild("Group"), "Popup", {0, 0}, {400, 400});
        box(panel, "ButtonBlock", {0, 0}, {400, 400});
        for (const char* name : {"Vibration", "Sound", "Music"}) {
            Engine::GameObject& option = box(panel, name, {0, 0}, {100, 100});
            option.AddComponent<Engine::Button>();
            option.AddComponent<Quillon::Popups::Settings::AudioSettingsButton>();
            box(option, "Icon", {0, 0}, {100, 100}).AddComponent<Engine::Image>();
        }
        popups.push_back(popup.GetComponent<PopupSettings>());
    }

    // The scene starts first, so both services are constructed over components that have already
    // been started. The popup service must exist before the HUD service, whose constructor takes
    // it by reference.
    void build() {
        scene->Start();
        popupService = std::make_unique<PopupService>(locator, popups);
        hudService = std::make_unique<HudService>(
            canvas->FindChild("Hud")->GetComponent<HudComponentProvider>(), staticData, *popupService);
    }

    // These raw pointers refer to objects in the scene and own nothing.
    Engine::Text* levelText = nullptr;
    Engine::Button* settingsButton = nullptr;
    Engine::GameObject* counter = nullptr;
    std::vector<PopupBase*> popups;
    // Declared before hudService so that it is destroyed after it; the HUD service was given a
    // reference to this object.
    std::unique_ptr<PopupService> popupService;
    std::unique_ptr<HudService> hudService;
};

TEST_F(Hud, TheLevelTextShowsTheNumberItIsGiven) {
    addSettingsPopup();
    build();
    auto* level = hudService->GetElement<LevelDisplay>();
    ASSERT_NE(level, nullptr);
    // The two-digit case shows that the number is written as it is, without padding or cutting: 12
    // gives "Level 12".
    for (auto [number, text] :
         std::vector<std::pair<int, std::string>>{{1, "Level 1"}, {3, "Level 3"}, {12, "Level 12"}}) {
        level->UpdateLevel(number);
        EXPECT_EQ(levelText->text, text);
    }
    // Switching the element off must deactivate the object that carries the text, not merely blank
    // the string.
    level->SetActive(false);
    EXPECT_FALSE(levelText->gameObject().ActiveSelf());
    level->SetActive(true);
    EXPECT_TRUE(levelText->gameObject().ActiveSelf());
    EXPECT_TRUE(log.Empty());
}

TEST_F(Hud, TheSettingsButtonStaysHiddenAndATapOpensNothing) {
    addSettingsPopup();
    build();
    auto* settings = hudService->GetElement<SettingsButton>();
    ASSERT_NE(settings, nullptr);
    // Both requests end the same way: asking for true must leave the button hidden and deaf to
    // input just as asking for false does. The streamed value tells which of the two failed.
    for (bool asked : {true, false}) {
        settings->SetActive(asked);
        EXPECT_FALSE(settingsButton->gameObject().ActiveSelf()) << asked;
        EXPECT_FALSE(settingsButton->interactable) << asked;
    }

    // Even shown by hand, a tap only turns its input off: its tap action is never set.
    settingsButton->gameObject().SetActive(true);
    settingsButton->interactable = true;
    EXPECT_TRUE(tap(*settingsButton));
    EXPECT_FALSE(settingsButton->interactable);
    // The front entry is the settings popup, since addSettingsPopup is the one place that fills
    // the list.
    EXPECT_FALSE(popups.front()->gameObject().ActiveSelf());
}

TEST_F(Hud, TheEventCounterIsTheThirdElementAndNothingElseIsOnTheHud) {
    addSettingsPopup();
    build();
    auto* display = hudService->GetElement<EventCounterDisplay>();
    ASSERT_NE(display, nullptr);
    display->SetActive(false);
    EXPECT_FALSE(counter->ActiveSelf());

    EXPECT_EQ(hudService->GetElement<NotOnTheHud>(), nullptr);
    // Comparing the whole log, not just searching it, also proves that building the HUD and using
    // the event counter logged nothing.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Entity of type HudTesting.NotOnTheHud doesn't exist!"});
}

TEST_F(Hud, WithoutTheSettingsPopupTheLookupReportsItAndTheHudIsBuilt) {
    // The popups list is empty here, and the line is expected before any element is requested, so
    // it comes from building the services. The rest of the test shows that the missing popup costs
    // none of the three elements.
    build();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Entity of type Quillon.Popups.Settings.PopupSettings doesn't exist!"});
    hudService->GetElement<LevelDisplay>()->UpdateLevel(2);
    EXPECT_EQ(levelText->text, "Level 2");
    hudService->GetElement<SettingsButton>()->SetActive(true);
    EXPECT_FALSE(settingsButton->gameObject().ActiveSelf());
    EXPECT_NE(hudService->GetElement<EventCounterDisplay>(), nullptr);
}

}  // namespace
