/*
 * Runs the game's state machine through loading, idle, play, completion, failure and reset, and
 * checks what the states do to the services around them. Build loads the scene, registers the
 * services in the locator and then makes the machine from that locator. The fakes and test levels
 * write to one shared journal, a trace listener collects state and level lines, and the log,
 * preferences and publisher calls are read directly. Tests enter a state, press buttons by path
 * and raise the level's events themselves.
 */
#include "framework/infrastructure/states/GameStateMachine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Trace.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/infrastructure/states/ActiveGameplayState.h"
#include "framework/infrastructure/states/IState.h"
#include "framework/infrastructure/states/IdleState.h"
#include "framework/infrastructure/states/LoadState.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "framework/services/gameplay_objects/GameplayService.h"
#include "framework/services/input_control/IInputService.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/levels/LevelService.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/session_data/SessionDataService.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"
#include "framework/services/user_interface/UserInterfaceService.h"
#include "framework/tutorials/ITutorialService.h"
#include "support/EngineTest.h"
#include "support/GameProcess.h"
#include "support/TestLevel.h"

namespace {

using namespace Quillon;
using namespace Quillon::Infrastructure::States;
using Gameplay::Levels::OccasionType;
using Services::Collectables::eResource;
using Testing::TestLevel;
using Testing::TestLevelComponent;

// What the states did to the services the test stands in for, in order.
using Journal = std::vector<std::string>;

// Records showing, hiding and banking in the shared journal and keeps no amount: Amount stays 0
// and TryToRemove refuses. The journal is held by reference and has to outlive the wallet.
class FakeWallet final : public Services::Collectables::ICollectableWallet {
  public:
    FakeWallet(eResource resource, Journal& log) : type(resource), journal(log) {}
    int Amount() const override { return 0; }
    eResource CollectableType() const override { return type; }
    void SetActive(bool value) override {
        shown = value;
        journal.push_back(Services::Collectables::ToString(type) + (value ? " shown" : " hidden"));
    }
    void Set(int) override {}
    void Add(int, bool) override {}
    // As a wallet does with nothing to fly or pay: the continuation comes at once.
    void AddWithAnimation(int, Engine::RectTransform*, std::function<void()> onEnd,
                          Engine::Sprite*) override {
        if (onEnd) onEnd();
    }
    bool TryToRemove(int) override { return false; }
    // Calls its continuation at once too, so a caller that waits for the payment to end can go on
    // in the same call.
    void Remove(int, std::function<void()> onCompleted, Engine::Sprite*) override {
        if (onCompleted) onCompleted();
    }
    void Reset() override {}
    void Bank(int amount) override {
        // Banking 5 on the event budget writes "EventBudget banked 5". Zero writes nothing, so the
        // tests that compare the whole journal do not see an empty payment.
        if (amount > 0)
            journal.push_back(Services::Collectables::ToString(type) + " banked " + std::to_string(amount));
    }

    eResource type;
    Journal& journal;
    // Empty until the first SetActive. Comparing it with false therefore fails for a wallet nobody
    // touched and passes just for one that was hidden.
    std::optional<bool> shown;
};

// Owns one fake wallet for each of the three resources and hands out plain pointers to them. The
// lookup uses at, so a resource outside the map throws instead of giving null.
class FakeCollectables final : public Services::Collectables::ICollectableService {
  public:
    explicit FakeCollectables(Journal& journal) {
        for (eResource type : {eResource::EventBudget, eResource::Happiness, eResource::PlayerEarnings})
            wallets.emplace(type, std::make_unique<FakeWallet>(type, journal));
    }
    Gameplay::UserInterface::HappinessWallet* HappinessWallet() const override { return nullptr; }
    Services::Collectables::ICollectableWallet* GetWallet(eResource type) const override {
        return wallets.at(type).get();
    }
    // Goes through the wallet's own SetActive, so the journal reads the same whether a state
    // switches the wallet through the service or directly.
    void SetActiveWallet(eResource type, bool value) override { GetWallet(type)->SetActive(value); }
    FakeWallet& Wallet(eResource type) { return *wallets.at(type); }

    std::map<eResource, std::unique_ptr<FakeWallet>> wallets;
};

// Remembers whether input is on and writes each switch to the journal. It offers neither joystick
// nor multi-touch: both queries clear the caller's pointer and answer false.
class FakeInput final : public Services::InputControl::IInputService {
  public:
    explicit FakeInput(Journal& log) : journal(log) {}
    // The return type is a reference, so there is no null to give back. A state that asked for the
    // base input would end the test program here.
    Services::InputControl::IBaseInput& BaseInput() override { std::abort(); }
    void SetActive(bool value) override {
        active = value;
        journal.push_back(value ? "input on" : "input off");
    }
    bool TryGetJoystick(Services::InputControl::IJoystick*& joystick) override {
        joystick = nullptr;
        return false;
    }
    bool TryGetMultiTouch(Services::InputControl::IMultiTouch*& multiTouch) override {
        multiTouch = nullptr;
        return false;
    }
    Journal& journal;
    bool active = false;
};

// Writes a line for each call into the journal the other fakes share, so a test can see where the
// tutorial calls fall among the input, wallet and level lines.
class FakeTutorials final : public Tutorials::ITutorialService {
  public:
    explicit FakeTutorials(Journal& log) : journal(log) {}
    void Reset() override { journal.push_back("tutorial reset"); }
    void OnIdleState() override { journal.push_back("tutorial idle"); }
    void OnActiveState() override { journal.push_back("tutorial active"); }
    Journal& journal;
};

// A state the machine was not built with.
class UnknownState final : public IState {
  public:
    void Enter() override {}
    void Exit() override {}
};

// Paths from the scene root to the buttons the tests press. They must match the object names in
// the loaded scene.
const std::string kPlay = "Canvas/Popups/PopupStart/Group/PlayButton";
const std::string kCompletionContinue = "Canvas/Popups/LevelCompletionPopup/Group/ContinueButton";
const std::string kFailContinue = "Canvas/Popups/LevelFailPopup/Group/ContinueButton";

// What a test may vary in Build. The defaults give both layouts, no saved number and all services,
// so a test names just what differs, as in {.savedLevel = 9}. Designated initialisers have to
// follow the order of these fields.
struct LoopSetup {
    std::vector<OccasionType> layouts{OccasionType::Wedding, OccasionType::Dancing};
    int savedLevel = 0;            // 0: nothing stored
    bool optionalServices = true;  // wallets, input and tutorials
};

// The six states over real level, session, gameplay and user-interface services on a small scene (the
// canvas of Scenes/States.json and test level layouts), with the wallets, input and tutorials faked.
// The level table: 1 Wedding (4 events), 2 Dancing (3 events), 3 Wedding (7 events).
class StateLoop : public Testing::EngineTest {
  protected:
    ~StateLoop() override {
        // The listener's lambda captures this fixture, so it must be gone before the members it
        // writes to. The id is still 0 if Build returned at its assertion before adding one.
        if (m_traceListener) Engine::Trace::RemoveListener(m_traceListener);
        // The machine goes first, while the services it reaches through the locator and the loaded
        // resources still exist.
        machine.reset();
        Engine::Resources::Clear();
    }

    void Build(const LoopSetup& setup = {}) {
        const std::string root = std::string(WEDDING_TEST_FIXTURES) + "/states";
        Engine::Resources::SetContentRoot(root);
        // ASSERT_TRUE returns from the function it stands in, which is why Build has to return
        // void.
        ASSERT_TRUE(Engine::SceneLoader::Load(*scene, root + "/Scenes/States.json"));
        auto& levels = scene->CreateRoot("Levels");
        auto& levelProvider = levels.AddComponent<Services::Levels::LevelProvider>();
        for (OccasionType type : setup.layouts) {
            auto& object = levels.CreateChild(Gameplay::Levels::ToString(type));
            // Layouts start switched off, so one that a test later finds shown was switched on by
            // loading.
            object.SetActive(false);
            layouts.push_back(&object.AddComponent<TestLevelComponent>(type, journal));
        }
        auto& venue = scene->CreateRoot("Venue").AddComponent<Services::Gameplay::GameplayObjectProvider>();
        // Written before the level service is built. With 0 the key stays absent, which the
        // failure test relies on when it checks that nothing was stored.
        if (setup.savedLevel) Engine::Preferences::SetInt("CurrentLevel", setup.savedLevel);
        scene->Start();
        // Gives the loop's input phase to this fixture's event system, so the popups' buttons work
        // as the frames run.
        loop->SetInputPhase([this] { events.ProcessInput(); });

        // From here on the order matters: the services below are built with the locator, so what
        // they may look up has to be registered before them. Static data comes first, and
        // collectables before the gameplay service.
        auto* staticData =
            Engine::Resources::Load<Services::StaticData::GameStaticDataService>("GameStaticDataService");
        locator.RegisterSingle<Services::StaticData::IGameStaticDataService>(staticData);
        if (setup.optionalServices)
            locator.RegisterSingle<Services::Collectables::ICollectableService>(&collectables);
        gameplay = std::make_unique<Services::Gameplay::GameplayService>(venue, locator);
        locator.RegisterSingle<Services::Gameplay::GameplayService>(gameplay.get());
        sessionData = std::make_unique<Services::SessionData::SessionDataService>(saver);
        locator.RegisterSingle<Services::SessionData::ISessionDataService>(sessionData.get());
        levelService = std::make_unique<Services::Levels::LevelService>(Services::Levels::LevelSaver(saver),
                                                                        levelProvider, locator);
        locator.RegisterSingle<Services::Levels::ILevelService>(levelService.get());
        auto* uiProvider = scene->FindObjectOfType<Services::UserInterface::UserInterfaceComponentProvider>();
        userInterface = std::make_unique<Services::UserInterface::UserInterfaceService>(locator, *uiProvider);
        locator.RegisterSingle<Services::UserInterface::IUserInterfaceService>(userInterface.get());
        if (setup.optionalServices) {
            locator.RegisterSingle<Services::InputControl::IInputService>(&input);
            locator.RegisterSingle<Tutorials::ITutorialService>(&tutorials);
        }

        // Turns trace events into lines that can be compared, such as "state name=LoadState" or
        // "level level=1 result=completed", with the fields in the order they arrive. Other kinds
        // are dropped. A value that is neither a string nor a long long leaves just its name and
        // the equals sign.
        m_traceListener =
            Engine::Trace::AddListener([this](const std::string& kind, const Engine::Trace::Fields& fields) {
                if (kind != "state" && kind != "level") return;
                std::string line = kind;
                for (auto& [name, value] : fields) {
                    line += " " + name + "=";
                    if (auto* s = std::get_if<std::string>(&value)) line += *s;
                    if (auto* n = std::get_if<long long>(&value)) line += std::to_string(*n);
                }
                trace.push_back(line);
            });
        machine = std::make_unique<GameStateMachine>(locator);
        // Lines logged during set-up are moved aside, so a test that compares the whole log sees
        // just what came after Build. The test without optional services looks for its
        // missing-service lines in this copy.
        buildLog = log.Lines();
        log.Clear();
    }

    TestLevel& Level(OccasionType type) {
        for (TestLevelComponent* layout : layouts)
            if (layout->type == type) return *layout->level;
        // A reference cannot stand for "none", so a missing layout throws and gtest reports the
        // test as failed.
        throw std::logic_error("no layout");
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        // A wrong path fails here by itself; otherwise it would count as hidden and let an
        // EXPECT_FALSE pass unnoticed. The object's parents count too, since an active child of a
        // hidden popup is not shown.
        EXPECT_NE(object, nullptr) << path;
        return object && object->ActiveInHierarchy();
    }
    Engine::Image& Curtain() {
        return *scene->Find("Canvas/Curtain/Background")->GetComponent<Engine::Image>();
    }
    const std::string& LevelText() {
        return scene->Find("Canvas/Hud/LevelDisplay")->GetComponent<Engine::Text>()->text;
    }
    std::vector<std::string> SdkCalls() {
        std::vector<std::string> calls;
        // Gives lines such as "levelStarted 1 type 0". The word "text" is added when a call
        // carries custom text, so an exact comparison also proves that none was sent.
        for (auto& call : Engine::PublisherSdk::Calls())
            calls.push_back(call.call + " " + std::to_string(call.level) + " type " +
                            std::to_string(call.levelType) + (call.customText.empty() ? "" : " text"));
        return calls;
    }
    // From the start popup to active play, through the popup's button as a player would press it.
    void PressPlay() {
        ASSERT_TRUE(events.TapPath(kPlay));
        RunFrames(1);
    }

    // Declared ahead of the fakes that keep references to it: they are built after it and
    // destroyed before it.
    Journal journal;
    std::vector<std::string> trace;
    std::vector<std::string> buildLog;
    std::vector<TestLevelComponent*> layouts;
    // Holds plain pointers to the services and owns none of them; the fixture's members below do.
    Services::ServiceLocator locator;
    Services::Savings::BaseDataSaver saver;
    FakeCollectables collectables{journal};
    FakeInput input{journal};
    FakeTutorials tutorials{journal};
    std::unique_ptr<Services::Gameplay::GameplayService> gameplay;
    std::unique_ptr<Services::SessionData::SessionDataService> sessionData;
    std::unique_ptr<Services::Levels::LevelService> levelService;
    std::unique_ptr<Services::UserInterface::UserInterfaceService> userInterface;
    std::unique_ptr<GameStateMachine> machine;
    Engine::EventSystem events{*scene};

  private:
    int m_traceListener = 0;
};

TEST_F(StateLoop, LoadingShowsTheSavedLevelAndWaitsInIdleOnTheOpenStartPopup) {
    Build();
    machine->Enter<LoadState>();

    // One Enter gives both lines: loading moves on to idle by itself, without a frame in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"state name=LoadState", "state name=IdleState"}));
    EXPECT_NE(dynamic_cast<IdleState*>(machine->ActiveState()), nullptr);
    EXPECT_TRUE(Shown("Canvas/Popups/PopupStart"));
    EXPECT_TRUE(Shown("Levels/Wedding"));
    EXPECT_FALSE(Shown("Levels/Dancing"));
    TestLevel& wedding = Level(OccasionType::Wedding);
    EXPECT_EQ(wedding.loadedEventAmount, 4);
    EXPECT_NE(wedding.loadedCounter, nullptr) << "the level gets the HUD's event counter";
    EXPECT_EQ(collectables.Wallet(eResource::EventBudget).shown, false);
    EXPECT_EQ(collectables.Wallet(eResource::PlayerEarnings).shown, true);
    EXPECT_FALSE(Shown("Canvas/Hud/SettingsButton")) << "asked to show, the settings button stays hidden";
    EXPECT_EQ(journal.back(), "tutorial idle");
    // The publisher hears nothing until play begins.
    EXPECT_TRUE(Engine::PublisherSdk::Calls().empty());
}

TEST_F(StateLoop, ALevelNoLayoutPlaysQuitsTheApplicationWithStatusOneAfterItsLine) {
    Build({.layouts = {OccasionType::Wedding}, .savedLevel = 2});  // level 2 is a Dancing one
    machine->Enter<LoadState>();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"There is no level with occasionType of Dancing"}));
    // Quitting is a recorded request here, so the test carries on and can read it together with
    // the exit code.
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_EQ(Engine::Application::ExitCode(), 1);
    EXPECT_FALSE(Shown("Canvas/Popups/PopupStart"));
}

TEST_F(StateLoop, PlayStartsTheLevelWithInputTheLevelTextAndOneNoticeToThePublisher) {
    Build();
    machine->Enter<LoadState>();
    // Drops the lines written while loading, so the comparison below covers the step from idle to
    // play alone.
    journal.clear();
    PressPlay();

    EXPECT_NE(dynamic_cast<ActiveGameplayState*>(machine->ActiveState()), nullptr);
    TestLevel& wedding = Level(OccasionType::Wedding);
    EXPECT_EQ(wedding.startedWith, &userInterface->PopupService());
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"levelStarted 1 type 0"}));
    EXPECT_TRUE(Shown("Canvas/Hud/LevelDisplay"));
    EXPECT_EQ(LevelText(), "Level 1");
    // The tutorial reset comes from leaving idle. Input is on before the level starts, and the
    // tutorial hears of active play last, when the level is already running.
    EXPECT_EQ(journal,
              (Journal{"tutorial reset", "PlayerEarnings hidden", "input on", "start", "tutorial active"}));
}

TEST_F(StateLoop, ACompletionRaisesTheNumberOpensThePopupAndTheResetLoadsTheNextLevelBehindTheCurtain) {
    Testing::TempDir dir;
    const std::string prefsFile = dir.File("prefs.json");
    // Opened before Build, so preferences go to a real file. StoredInt can then read what was
    // written there, apart from the values held in memory.
    Engine::Preferences::Open(prefsFile);
    Build();
    machine->Enter<LoadState>();
    PressPlay();
    TestLevel& wedding = Level(OccasionType::Wedding);
    journal.clear();
    trace.clear();

    wedding.Complete();

    EXPECT_EQ(trace,
              (std::vector<std::string>{"state name=CompletionState", "level level=1 result=completed"}));
    EXPECT_EQ(SdkCalls().back(), "levelCompleted 1 type 0") << "the publisher hears the number just played";
    // The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel", -1), 2);
    EXPECT_EQ(Engine::Preferences::GetInt("FirstOpenAfterLevelCompletion", -1), 1);
    EXPECT_EQ(Testing::StoredInt(prefsFile, "CurrentLevel"), 2) << "written through to the file at once";
    EXPECT_EQ(Testing::StoredInt(prefsFile, "FirstOpenAfterLevelCompletion"), 1);
    // With no handler left on the level's events, a second completion could not enter the state
    // again and raise the number twice.
    EXPECT_TRUE(wedding.OnCompleted.Empty() && wedding.OnFailed.Empty() && wedding.OnGameplayEnded.Empty());
    EXPECT_FALSE(Shown("Canvas/Hud/LevelDisplay"));
    EXPECT_TRUE(Shown("Canvas/Popups/LevelCompletionPopup"));
    EXPECT_EQ(journal, (Journal{"input off", "tutorial reset", "EventBudget hidden", "Happiness hidden"}));

    RunSeconds(0.6);  // the popup's fade-in
    ASSERT_TRUE(events.TapPath(kCompletionContinue));
    RunFrames(1);
    EXPECT_EQ(trace.back(), "state name=ResetState");
    EXPECT_TRUE(Shown("Canvas/Curtain/Background"));

    // This and the next step bracket the moment of black: at about 0.3 seconds after the press the
    // curtain is still partly clear, at about 0.36 it has been opaque and the levels are already
    // exchanged.
    RunSeconds(0.3);
    EXPECT_LT(Curtain().color.a, 1.0f);
    EXPECT_TRUE(Shown("Canvas/Popups/LevelCompletionPopup")) << "nothing happens before the screen is black";
    EXPECT_TRUE(Shown("Levels/Wedding"));

    RunSeconds(0.06);
    EXPECT_FALSE(Shown("Canvas/Popups/LevelCompletionPopup")) << "closed at once when black";
    EXPECT_FALSE(Shown("Levels/Wedding"));
    // The played level was reset before its layout was switched off, not after.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "reset while shown"), journal.end());
    EXPECT_TRUE(Shown("Levels/Dancing"));
    EXPECT_EQ(Level(OccasionType::Dancing).loadedEventAmount, 3);
    EXPECT_NE(dynamic_cast<IdleState*>(machine->ActiveState()), nullptr);
    EXPECT_TRUE(Shown("Canvas/Popups/PopupStart"));
    // The next level is in place and idle entered while the curtain has barely begun to fade, so
    // the exchange happens behind it.
    EXPECT_GT(Curtain().color.a, 0.8f);

    RunSeconds(0.4);
    EXPECT_FALSE(Shown("Canvas/Curtain/Background")) << "the curtain has faded out";
    EXPECT_EQ(trace, (std::vector<std::string>{"state name=CompletionState", "level level=1 result=completed",
                                               "state name=ResetState", "state name=LoadState",
                                               "state name=IdleState"}));

    // The raised number is now the one in use: both the publisher and the HUD text get 2.
    PressPlay();
    EXPECT_EQ(SdkCalls().back(), "levelStarted 2 type 0");
    EXPECT_EQ(LevelText(), "Level 2");
    Engine::Preferences::Open("");  // back to memory before the folder goes
}

TEST_F(StateLoop, AFailureKeepsTheNumberAndTheSameLevelIsLoadedAgain) {
    Build();
    machine->Enter<LoadState>();
    PressPlay();
    trace.clear();

    Level(OccasionType::Wedding).Fail();

    EXPECT_EQ(trace, (std::vector<std::string>{"state name=FailState", "level level=1 result=failed"}));
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"levelStarted 1 type 0", "levelFailed 1 type 0"}));
    // Build stored no number either, so a missing key proves that the failure wrote nothing.
    EXPECT_FALSE(Engine::Preferences::HasKey("CurrentLevel"));
    EXPECT_FALSE(Engine::Preferences::HasKey("FirstOpenAfterLevelCompletion"));
    EXPECT_TRUE(Shown("Canvas/Popups/LevelFailPopup"));

    RunSeconds(0.6);
    ASSERT_TRUE(events.TapPath(kFailContinue));
    // Covers the whole reset: roughly 0.36 seconds to black and the exchange, then about 0.4 for
    // the curtain to fade out.
    RunSeconds(1.0);
    EXPECT_EQ(trace.back(), "state name=IdleState");
    EXPECT_FALSE(Shown("Canvas/Popups/LevelFailPopup"));
    EXPECT_TRUE(Shown("Levels/Wedding"));
    EXPECT_EQ(levelService->CurrentLevel(), 1);
    EXPECT_EQ(SdkCalls().size(), 2u) << "nothing more until the next start";
}

TEST_F(StateLoop, EnteringActivePlayTwiceLeavesOneSubscriptionOfEachKind) {
    Build();
    machine->Enter<LoadState>();
    machine->Enter<ActiveGameplayState>();
    // Enters the state that is already active. Its earlier subscriptions must be dropped on the
    // way, or one completion would be handled twice.
    machine->Enter<ActiveGameplayState>();

    TestLevel& wedding = Level(OccasionType::Wedding);
    EXPECT_EQ(wedding.OnCompleted.Count(), 1u);
    EXPECT_EQ(wedding.OnFailed.Count(), 1u);
    EXPECT_EQ(wedding.OnGameplayEnded.Count(), 1u);

    trace.clear();
    // The counts above show single subscriptions; this shows the effect, one completion state for
    // one completion.
    wedding.Complete();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "state name=CompletionState"), 1);
}

TEST_F(StateLoop, TheLevelsGameplayEndTurnsInputOff) {
    Build();
    machine->Enter<LoadState>();
    PressPlay();
    ASSERT_TRUE(input.active);
    // The end of gameplay is neither a completion nor a failure: input goes off, but the machine
    // stays in active play until one of those arrives.
    Level(OccasionType::Wedding).EndGameplay();
    EXPECT_FALSE(input.active);
    EXPECT_NE(dynamic_cast<ActiveGameplayState*>(machine->ActiveState()), nullptr);
}

TEST_F(StateLoop, AnUnknownStateIsLoggedTwiceAfterTheActiveStateHasBeenLeft) {
    Build();
    machine->Enter<LoadState>();
    journal.clear();
    trace.clear();

    machine->Enter<UnknownState>();

    const std::string name = Engine::TypeName<UnknownState>();
    // The first line comes from the failed lookup, the second from the failed change of state.
    // Both are compared character by character, so a change to either message has to be made here
    // too.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Entity of type " + name + " doesn't exist!",
                                                     "State of type " + name + " doesnt' exist!"}));
    // The old state is left before the new one is looked up, so after a failed lookup the machine
    // has no active state instead of staying in idle.
    EXPECT_EQ(machine->ActiveState(), nullptr);
    EXPECT_EQ(journal, (Journal{"tutorial reset"})) << "the idle state was left";
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(Level(OccasionType::Wedding).OnCompleted.Empty());
    // The start popup is still open and its button can be pressed, but leaving idle has cut its
    // link to the machine.
    PressPlay();
    EXPECT_EQ(machine->ActiveState(), nullptr) << "the start popup's play no longer reaches a state";
}

TEST_F(StateLoop, WithoutALevelForTheOccasionTypeLoadingStopsAfterTheLevelServicesLine) {
    Build({.layouts = {OccasionType::Wedding}, .savedLevel = 2});
    machine->Enter<LoadState>();

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"There is no level with occasionType of Dancing"}));
    // The machine stays in LoadState: a level that cannot be found stops the step to idle, so the
    // start popup is not opened.
    EXPECT_NE(dynamic_cast<LoadState*>(machine->ActiveState()), nullptr);
    EXPECT_FALSE(Shown("Canvas/Popups/PopupStart"));
    // The amount of a level that was never loaded. The Wedding layout is there but is not used in
    // place of the Dancing one.
    EXPECT_EQ(Level(OccasionType::Wedding).loadedEventAmount, -1);
}

TEST_F(StateLoop, PastTheEndOfTheTableTheLastEntryPlaysUnderTheSavedNumber) {
    Build({.savedLevel = 9});
    machine->Enter<LoadState>();
    // Seven events mark the third entry. The first is a Wedding too, but would give 4, so the
    // count shows which entry was taken for the saved 9.
    EXPECT_EQ(Level(OccasionType::Wedding).loadedEventAmount, 7);
    PressPlay();
    EXPECT_EQ(LevelText(), "Level 9");
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"levelStarted 9 type 0"}));
}

TEST_F(StateLoop, SkippingTheStartMenuGoesStraightToPlayAndClearsTheFlag) {
    Build();
    // Set after Build, which makes the session data service, and before loading, which reads the
    // flag.
    sessionData->SetSkipStartMenu(true);
    machine->Enter<LoadState>();

    EXPECT_EQ(trace, (std::vector<std::string>{"state name=LoadState", "state name=ActiveGameplayState"}));
    // The flag works once: with it cleared, a later load stops at the start menu again.
    EXPECT_FALSE(sessionData->SkipStartMenu());
    EXPECT_FALSE(Shown("Canvas/Popups/PopupStart"));
}

TEST_F(StateLoop, WithoutWalletsInputAndTutorialsTheLoopStillRunsItsCourse) {
    Build({.optionalServices = false});
    // The missing services were reported while the machine and the other services were being
    // built, so their lines are in buildLog and no longer in the log.
    for (const std::string service :
         {"Quillon.Services.Collectables.ICollectableService", "Quillon.Services.InputControl.IInputService",
          "Quillon.Tutorials.ITutorialService"})
        EXPECT_NE(
            std::find(buildLog.begin(), buildLog.end(), "Service of type " + service + " wasn't added!"),
            buildLog.end())
            << service;

    machine->Enter<LoadState>();
    PressPlay();
    Level(OccasionType::Wedding).Complete();
    RunSeconds(0.6);
    ASSERT_TRUE(events.TapPath(kCompletionContinue));
    RunSeconds(1.0);

    EXPECT_EQ(trace.back(), "state name=IdleState");
    EXPECT_TRUE(Shown("Levels/Dancing"));
    // The fakes are not registered here, so the lines in the journal come from the test levels.
    // The last one is the Dancing level loading its 3 events, which shows that the loop reached
    // the second level.
    EXPECT_EQ(journal.back(), "load 3");
    EXPECT_TRUE(log.Empty()) << "the states carry on without the missing services, saying nothing more";
}

}  // namespace
