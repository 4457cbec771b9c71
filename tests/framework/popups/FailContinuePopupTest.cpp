/*
 * Drives the fail-with-continue popup through simulated seconds and taps, and checks its
 * countdown, its two buttons and the outcome it raises. The first fixture registers the services,
 * puts the popup on a bare canvas and initialises it, with an advert provider that answers only
 * when a test tells it to. The popup's outcomes land in one list, so a test sees which one came
 * and how often. The last fixture adds a state machine, a HUD and a started level on top, and
 * follows the same outcomes into the next game state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/FailContinueState.h"
#include "framework/infrastructure/states/FailState.h"
#include "framework/infrastructure/states/IGameStateMachine.h"
#include "framework/popups/fail_with_continue/IFailContinuablePresenter.h"
#include "framework/popups/fail_with_continue/PopupFailContinuable.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/ads/IAdsService.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/user_interface/HudService.h"
#include "framework/services/user_interface/IUserInterfaceService.h"
#include "framework/services/user_interface/PopupService.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/FixedLevelService.h"
#include "support/TestLevel.h"

namespace {

using Quillon::Popups::FailWithContinue::PopupFailContinuable;
using namespace Quillon::Services;

// A rewarded-advert provider a test steers: whether an advert is available, and the two callbacks of
// the advert being shown.
struct AdvertStandIn final : Ads::IAdsService {
    bool TryGetRewarded() override { return available; }
    // Counts the request even when it is refused, so a test can tell that the tap reached the
    // provider. With an advert available the callbacks are only stored: nothing is answered until
    // the test calls one of them, which lets it hold the advert open for as long as it likes. A
    // refusal stores neither callback.
    bool TryShowRewarded(std::function<void()> rewarded, std::function<void()> failed) override {
        ++asked;
        if (!available) return false;
        onRewarded = std::move(rewarded);
        onFailed = std::move(failed);
        return true;
    }
    bool TryShowInterstitial() override { return false; }
    bool TryAddBanner() override { return false; }

    // Starts false, so a test that leaves it alone goes through the refusal.
    bool available = false;
    int asked = 0;
    std::function<void()> onRewarded;
    std::function<void()> onFailed;
};

// Scene paths, each longer one built from an earlier one. Constants in one source file are
// initialised from top to bottom, so this order has to stay.
const std::string kPopup = "Canvas/PopupFailContinuable";
const std::string kGroup = kPopup + "/Group";
const std::string kTimer = kGroup + "/Popup/Timer";
const std::string kButtons = kGroup + "/Popup/Buttons";

// The shipped fail-with-continue popup (its prefab, over the shipped configuration) on a canvas of its
// own, at level 3, with an advert stand-in; the popup's outcome is counted.
class FailContinuePopup : public Testing::EngineTest {
  protected:
    // Through the popup service, as start-up initialises every popup, or on its own.
    explicit FailContinuePopup(const std::string& popupDataJson = "", bool throughPopupService = false)
        : events(*scene) {
        // Taps are handled within the loop's input phase, in step with the frames that the tests
        // run.
        loop->SetInputPhase([this] { events.ProcessInput(); });
        // The content root comes first, as the loads and the prefab lookup below depend on it.
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        staticData = Engine::Resources::Load<StaticData::GameStaticDataService>("GameStaticDataService");
        // A derived fixture can pass its own popup configuration as JSON. It is read into
        // ownPopupData, and a second read links that object into ownStaticData through the
        // reference name "P". The tables in braces turn names in the JSON into objects. Both
        // targets are members of the fixture, so the pointers stay valid for the whole test.
        if (!popupDataJson.empty()) {
            Testing::ReadAuthored(
                ownPopupData, popupDataJson,
                {{"LocalizedTextProvider", Engine::Resources::Assets().Find("LocalizedTextProvider")}});
            Testing::ReadAuthored(ownStaticData, R"({"PopupData": "P"})", {{"P", &ownPopupData}});
            staticData = &ownStaticData;
        }
        // The popup receives this locator when it is initialised further down, so the services are
        // registered before that.
        locator.RegisterSingle<StaticData::IGameStaticDataService>(staticData);
        locator.RegisterSingle<Levels::ILevelService>(&levels);
        locator.RegisterSingle<Ads::IAdsService>(&adverts);
        levels.level = 3;

        Engine::GameObject& canvas = scene->CreateRoot("Canvas");
        auto& rect = Engine::RectTransform::Require(canvas);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        canvas.AddComponent<Engine::Canvas>();
        // GoogleTest's ASSERT macros return from the enclosing function and cannot be used in a
        // constructor. A missing prefab is therefore recorded with EXPECT, and the null checks
        // below carry the failure on as a null popup, which a test can assert on.
        auto* prefab = Engine::Resources::Assets().FindPrefab("Popups/FailContinuePopup");
        EXPECT_NE(prefab, nullptr);
        Engine::GameObject* object = prefab ? Engine::Instantiate(*prefab, canvas) : nullptr;
        popup = object ? object->GetComponent<PopupFailContinuable>() : nullptr;
        scene->Start();
        if (!popup) return;
        if (throughPopupService)
            popupService = std::make_unique<UserInterface::PopupService>(
                locator, std::vector<Quillon::Popups::PopupBase*>{popup});
        else
            popup->Init(staticData->PopupData(), locator);
        // The handlers are attached after initialisation and before a test can open the popup, so
        // the list holds the outcomes from the first opening on.
        if (auto* presenter = popup->Presenter()) {
            presenter->OnFail.Add([this] { outcomes.push_back("fail"); });
            presenter->OnContinue.Add([this] { outcomes.push_back("continue"); });
        }
    }
    // Loaded resources are shared through static functions, so they are dropped here before the
    // next test sets up its own.
    ~FailContinuePopup() override { Engine::Resources::Clear(); }

    // The path must name an existing object, since the result is dereferenced straight away.
    Engine::GameObject& Find(const std::string& path) const { return *scene->Find(path); }
    bool Shown() const { return Find(kPopup).ActiveSelf(); }
    std::string Count() const { return Find(kTimer + "/Count").GetComponent<Engine::Text>()->text; }
    float Fill() const { return Find(kTimer + "/Fade").GetComponent<Engine::Image>()->FillAmount(); }
    // Goes through the event system rather than calling the button's handler. The tests assert on
    // the result, so a tap that missed cannot pass for a popup that ignored it.
    bool Tap(const std::string& button) { return events.TapPath(kButtons + "/" + button); }

    Engine::EventSystem events;
    StaticData::GameStaticDataService* staticData = nullptr;
    StaticData::PopupDataConfig ownPopupData;
    StaticData::GameStaticDataService ownStaticData;
    Testing::FixedLevelService levels;
    AdvertStandIn adverts;
    ServiceLocator locator;
    PopupFailContinuable* popup = nullptr;
    std::unique_ptr<UserInterface::PopupService> popupService;
    // Kept in order of arrival; comparing the whole list catches a wrong outcome as well as a
    // repeated one.
    std::vector<std::string> outcomes;
};

TEST_F(FailContinuePopup, TitlesTheLevelCountsFiveToZeroAfterTheFadeInAndFailsHalfASecondAfterZero) {
    ASSERT_NE(popup, nullptr);
    popup->Open();
    EXPECT_EQ(Find(kGroup + "/Popup/Title").GetComponent<Engine::Text>()->text, "Level 3 \n FAILED");
    EXPECT_EQ(Count(), "5");
    EXPECT_TRUE(Find(kButtons + "/Button_x2/AvailableAdDisplay").ActiveSelf());
    EXPECT_FALSE(Find(kButtons + "/Button_x2/UnavailableAdDisplay").ActiveSelf());
    // Just short of the half second at which the counting begins.
    RunSeconds(0.45);
    EXPECT_EQ(Fill(), 0.0f) << "the countdown waits for the fade-in";

    // Each count shows from its second on: 5 at 0.5 s, 4 at 1.5 s, ... 0 at 5.5 s.
    for (int shown = 5; shown >= 0; --shown) {
        // The clock stands at 0.45 s on entry, so the first look is at 0.55 s and reads 5. Each
        // later round adds 0.9 s and 0.1 s, which puts every look 0.05 s after a change: 1.55 s
        // reads 4, 2.55 s reads 3, and 5.55 s reads 0.
        RunSeconds(0.1);
        EXPECT_EQ(Count(), std::to_string(shown)) << "at " << 5.55 - shown << " s";
        // The last round skips this wait and leaves the clock at 5.55 s, where the fill is full.
        if (shown > 0) RunSeconds(0.9);
    }
    EXPECT_NEAR(Fill(), 1.0f, 1e-4);
    // The failure is due at 6.0 s, half a second after the zero. This stops at 5.95 s, and the
    // next 0.1 s crosses the mark.
    RunSeconds(0.4);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Shown());  // 5.95 s
    RunSeconds(0.1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_FALSE(Shown());
    // As long again as a whole countdown, to show that the failure is not raised a second time.
    RunSeconds(6.0);
    EXPECT_EQ(outcomes.size(), 1u);

    popup->Open();  // a second opening starts full and empty again
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Fill(), 0.0f);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is read only
    // when the log has a line.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(FailContinuePopup, NoThanksFailsAtOnceAndStopsTheCountdown) {
    popup->Open();
    RunSeconds(2.0);
    ASSERT_TRUE(Tap("Button_Continue"));
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_FALSE(Shown());
    // Runs on to 8 s, past the 6.0 s at which the countdown would have failed by itself, so a
    // timer left running would add a second outcome.
    RunSeconds(6.0);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(FailContinuePopup, WithNoAdvertTheButtonTurnsUnavailableAndTheCountdownGoesOn) {
    popup->Open();
    RunSeconds(1.0);
    ASSERT_TRUE(Tap("Button_x2"));
    EXPECT_EQ(adverts.asked, 1);
    EXPECT_FALSE(Find(kButtons + "/Button_x2/AvailableAdDisplay").ActiveSelf());
    EXPECT_TRUE(Find(kButtons + "/Button_x2/UnavailableAdDisplay").ActiveSelf());
    EXPECT_TRUE(Shown());
    // Stops at 5.9 s, and the 0.2 s that follow reach 6.1 s. The failure still falls due at 6.0 s,
    // so the refused advert has neither paused nor restarted the countdown.
    RunSeconds(4.9);
    EXPECT_TRUE(outcomes.empty());
    RunSeconds(0.2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
}

TEST_F(FailContinuePopup, AnAdvertThatPaysOutContinuesOnceAndTheCountdownNeverFires) {
    adverts.available = true;
    popup->Open();
    RunSeconds(1.0);
    ASSERT_TRUE(Tap("Button_x2"));
    // While the advert is out the group takes no input, which keeps the player from declining or
    // asking again behind it.
    EXPECT_FALSE(Find(kGroup).GetComponent<Engine::CanvasGroup>()->interactable);
    // Remembered so that the check after the wait proves the countdown stood still, not merely
    // that it had not finished.
    const std::string count = Count();
    RunSeconds(8.0);  // the advert plays on past the countdown's end, which waits for it
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Count(), count);

    // The test plays the provider's part. The continue is raised within this call, before another
    // frame runs, while hiding the popup still takes the fade.
    adverts.onRewarded();
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"});
    EXPECT_TRUE(Shown()) << "a continue fades the popup out";
    RunSeconds(0.35);
    EXPECT_FALSE(Shown());
    adverts.onFailed();  // a provider that answers twice is not heard the second time
    adverts.onRewarded();
    RunSeconds(6.0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"});
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(FailContinuePopup, AnAdvertThatFailsEndsInTheFailure) {
    adverts.available = true;
    popup->Open();
    RunSeconds(1.0);
    ASSERT_TRUE(Tap("Button_x2"));
    // Calling an empty std::function throws, so the test first makes sure that the tap has stored
    // the callback.
    ASSERT_TRUE(adverts.onFailed);
    adverts.onFailed();
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    // Unlike a continue, a failure hides the popup within the same call, with no fade to wait for.
    EXPECT_FALSE(Shown());
}

// The configuration lacks the popup's button look: the provider says so once, at start-up, and the
// popup still counts down and declines with the buttons as authored.
class FailContinuePopupWithoutButtonLook : public FailContinuePopup {
  protected:
    // The JSON gives the fade times and the text provider but no button look, which brings out the
    // message expected below. With the fade-in at 0.5 s the count still turns to 4 at 1.5 s, hence
    // the look at 1.6 s in the test.
    FailContinuePopupWithoutButtonLook()
        : FailContinuePopup(
              R"({"FadeInTime": 0.5, "FadeOutTime": 0.3, "LocalizedTextProvider": "LocalizedTextProvider"})") {
    }
};

TEST_F(FailContinuePopupWithoutButtonLook, StillCountsDownAndDeclines) {
    ASSERT_NE(popup, nullptr);
    // The message is written while the fixture is being built, so it is already there when the
    // test begins, and it must be the only line. Clearing the log afterwards lets the last check
    // show that opening and tapping add nothing.
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Config for button of type FailWithContinue wasn't added!"});
    log.Clear();
    popup->Open();
    RunSeconds(1.6);
    EXPECT_EQ(Count(), "4");
    ASSERT_TRUE(Tap("Button_x2"));
    // The tap still reaches the provider without the configured look, and its refusal leaves the
    // popup open for the decline that follows.
    EXPECT_EQ(adverts.asked, 1);
    ASSERT_TRUE(Tap("Button_Continue"));
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// The fail-with-continue state is not among the application's states, so a machine of the test's own
// holds it beside the two states it leads to, over the popup service, a HUD, input and a started level.
namespace States = Quillon::Infrastructure::States;

// Remembers whether input is switched on, which is what the state tests read, and reports the
// joystick and multi-touch as absent.
struct InputStandIn final : InputControl::IInputService {
    // A reference has to be returned and there is no object to refer to, so a call ends the
    // process.
    InputControl::IBaseInput& BaseInput() override { std::abort(); }
    void SetActive(bool value) override { active = value; }
    bool TryGetJoystick(InputControl::IJoystick*& joystick) override {
        joystick = nullptr;
        return false;
    }
    bool TryGetMultiTouch(InputControl::IMultiTouch*& multiTouch) override {
        multiTouch = nullptr;
        return false;
    }
    bool active = false;
};

// Keeps references only, so the HUD and popup services must outlive it. The canvas provider and
// the curtain are reported as null.
struct UserInterfaceStandIn final : UserInterface::IUserInterfaceService {
    UserInterfaceStandIn(UserInterface::IHudService& hudService, UserInterface::IPopupService& popupService)
        : hud(hudService), popups(popupService) {}
    UserInterface::ICanvasProvider* CanvasProvider() const override { return nullptr; }
    UserInterface::IHudService& HudService() const override { return hud; }
    UserInterface::IPopupService& PopupService() const override { return popups; }
    UserInterface::ITransitionCurtain* TransitionCurtain() const override { return nullptr; }
    UserInterface::IHudService& hud;
    UserInterface::IPopupService& popups;
};

// Supplies the storage behind the base machine: the states themselves, a lookup by type and the
// active one. The base reaches them through the three overrides.
class OfferMachine final : public States::IGameStateMachine {
  public:
    explicit OfferMachine(const IServiceLocator& locator) {
        add(std::make_unique<States::FailContinueState>(*this, locator));
        add(std::make_unique<States::ActiveGameplayState>(*this, locator));
        add(std::make_unique<States::FailState>(*this, locator));
        // The map is moved into the provider here, so every state has to be added before this
        // line; one added later would not be found.
        m_provider = Quillon::Utilities::EntityProvider<States::IExitableState>(std::move(m_map));
    }
    States::IExitableState* Active() const { return m_active; }

  protected:
    States::IExitableState* activeState() const override { return m_active; }
    void setActiveState(States::IExitableState* state) override { m_active = state; }
    const Quillon::Utilities::EntityProvider<States::IExitableState>& stateProvider() const override {
        return m_provider;
    }

  private:
    // Files a state under its dynamic type: typeid on a reference to a polymorphic object names
    // the derived class, so a FailState passed as the interface is found as FailState. The map
    // keeps a plain pointer while m_states takes ownership. Moving the unique_ptr leaves the
    // object where it is, so the pointer stays good.
    void add(std::unique_ptr<States::IExitableState> state) {
        States::IExitableState& exitable = *state;
        m_map.emplace(typeid(exitable), &exitable);
        m_states.push_back(std::move(state));
    }
    std::vector<std::unique_ptr<States::IExitableState>> m_states;
    Quillon::Utilities::EntityProvider<States::IExitableState>::Map m_map;
    Quillon::Utilities::EntityProvider<States::IExitableState> m_provider;
    // Not owned: points at one of the states in m_states, and is null until the first one is
    // entered.
    States::IExitableState* m_active = nullptr;
};

class FailContinueOffer : public FailContinuePopup {
  protected:
    // Each step needs the one before it. The base creates the popup service, the HUD is built on
    // that, and the user interface on both. They are registered before the level and the machine
    // are created, because both of those take the locator.
    FailContinueOffer() : FailContinuePopup("", true) {
        hud = std::make_unique<UserInterface::HudService>(nullptr, staticData, *popupService);
        userInterface = std::make_unique<UserInterfaceStandIn>(*hud, *popupService);
        locator.RegisterSingle<UserInterface::IUserInterfaceService>(userInterface.get());
        locator.RegisterSingle<InputControl::IInputService>(&input);
        Engine::GameObject& layout = scene->CreateRoot("Level");
        auto& component = layout.AddComponent<Testing::TestLevelComponent>(
            ::Gameplay::Levels::OccasionType::Wedding, journal);
        level = component.CreateLevel(locator);
        levels.activeLevel = level.get();
        machine = std::make_unique<OfferMachine>(locator);
        // Entering gameplay starts the level, so the offer begins from a game in progress. The
        // journal and the log are cleared afterwards and then hold only what the test itself
        // causes.
        machine->Enter<States::ActiveGameplayState>();
        journal.clear();
        log.Clear();
    }
    // The machine is let go while the services, the level and the popup that its states work with
    // still exist.
    ~FailContinueOffer() override { machine.reset(); }

    template <class T>
    bool IsActive() const {
        // Also true for a state derived from T, and false while no state is active.
        return dynamic_cast<T*>(machine->Active()) != nullptr;
    }

    InputStandIn input;
    std::vector<std::string> journal;
    std::unique_ptr<UserInterface::HudService> hud;
    std::unique_ptr<UserInterfaceStandIn> userInterface;
    std::unique_ptr<Quillon::Services::Levels::LevelBase> level;
    std::unique_ptr<OfferMachine> machine;
};

TEST_F(FailContinueOffer, AContinueResumesTheStartedLevelWithInputOn) {
    adverts.available = true;
    machine->Enter<States::FailContinueState>();
    EXPECT_FALSE(input.active);
    EXPECT_TRUE(Shown());
    RunSeconds(1.0);
    ASSERT_TRUE(Tap("Button_x2"));
    // The reward leads through the popup's continue into the gameplay state within this one call,
    // so the checks below need no further frame.
    adverts.onRewarded();

    EXPECT_TRUE(IsActive<States::ActiveGameplayState>());
    EXPECT_EQ(journal, std::vector<std::string>{"continue"}) << "continued, not started again";
    EXPECT_TRUE(input.active);
    RunSeconds(0.4);
    EXPECT_FALSE(Shown());
    // A listener on the level's failure means that the resumed level can still be lost.
    EXPECT_FALSE(level->OnFailed.Empty());
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(FailContinueOffer, ADeclineOrTheCountdownsEndLeadsToTheFailState) {
    machine->Enter<States::FailContinueState>();
    // Passes the end of the countdown at 6.0 s without a tap.
    RunSeconds(6.1);
    EXPECT_TRUE(IsActive<States::FailState>());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});

    // The offer is made again from the fail state. One more outcome in the list, two in all, shows
    // that the failure is raised once for each visit.
    machine->Enter<States::FailContinueState>();
    RunSeconds(1.0);
    ASSERT_TRUE(Tap("Button_Continue"));
    EXPECT_TRUE(IsActive<States::FailState>());
    EXPECT_EQ(outcomes.size(), 2u);
}

}  // namespace
