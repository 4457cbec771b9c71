/*
 * Runs a DebugLevel over the shipped scene and checks its event panel: which drawn event it names,
 * how its buttons move the occasion's index, and when it stays hidden. The fixture loads the level
 * with an occasion and keeps a pointer to that occasion for the tests. A test first serves events
 * through TryGetNextEvent, then invokes the static Outcome::OnCompleted in place of a played
 * answer, and then reads or taps the panel by scene path.
 */
#include "game/levels/DebugLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "game/events/Event.h"
#include "game/levels/LevelComponent.h"
#include "game/occasions/DebugOccasion.h"
#include "game/occasions/OccasionData.h"
#include "game/outcomes/Outcome.h"
#include "game/user_interface/EventDebugPopup.h"
#include "support/AuthoredFields.h"
#include "support/MainSceneTest.h"

namespace {

using Gameplay::Levels::DebugLevel;
using Quillon::Services::Collectables::eResource;

const std::string kPanel = "Game/Canvas/On Top Of Everything/DebugPopup";

// The shipped scene with a debug level built over its wedding layout, loaded for an occasion of three
// events from the shipped pool: the way a tester's build would make it, since play never does.
class ShippedDebugLevel : public Testing::MainSceneTest {
  protected:
    ShippedDebugLevel() {
        auto* component =
            scene->Find("Game/Levels/WeddingLevel")->GetComponent<Gameplay::Levels::LevelComponent>();
        level = std::make_unique<DebugLevel>(*component, Locator());
        Gameplay::Occasions::OccasionData data;
        // The tests rely on the amount of 3: it makes index 2 the last one the panel can step to
        // and a fourth TryGetNextEvent fail.
        Testing::ReadAuthored(data, R"({"EventAmount": 3, "coreEventsPlacement": [0],
            "HappinessConfiguration": {"InitialHappinessLevel": 5, "MaxHappinessLevel": 10}, "InitialBudget": 100})");
        level->OnLoad(nullptr, data);
        occasion = level->DebugOccasion();
    }
    // After the reset `occasion`, obtained from the level, must not be used; the base fixture is
    // torn down only afterwards.
    ~ShippedDebugLevel() override { level.reset(); }

    Engine::GameObject* Panel() const { return scene->Find(kPanel); }
    std::string PanelText() const {
        return Panel()->FindPath("Panel/Title")->GetComponent<Engine::Text>()->text;
    }
    // ActiveSelf is the button's own flag, so a button can count as shown while the panel around
    // it is hidden.
    bool Shown(const std::string& button) const { return Panel()->FindPath("Panel/" + button)->ActiveSelf(); }
    // The title of the drawn event at `index`, the occasion's index left where it was.
    std::string Drawn(int index) {
        // The loops end only when the index is reached, so `index` must be one the occasion can
        // step to. From index 0, Drawn(2) adds twice, reads the title and removes twice.
        const int keep = occasion->CurrentEventIndex();
        while (occasion->CurrentEventIndex() > index) occasion->Remove();
        while (occasion->CurrentEventIndex() < index) occasion->Add();
        const std::string title = occasion->GetNextEventTitle();
        while (occasion->CurrentEventIndex() > keep) occasion->Remove();
        while (occasion->CurrentEventIndex() < keep) occasion->Add();
        return title;
    }

    std::unique_ptr<DebugLevel> level;
    Gameplay::Occasions::DebugOccasion* occasion = nullptr;
};

TEST_F(ShippedDebugLevel, AfterAnOutcomeThePanelNamesTheNextDrawnEventAndStepsThroughTheSequence) {
    ASSERT_NE(level->EventDebugPopup(), nullptr);
    // PanelText and Shown dereference the panel unchecked, so a missing one has to end the test
    // here.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->ActiveSelf());
    ASSERT_EQ(occasion->DrawnEventAmount(), 3);
    // The draw decides the titles, so they are read before anything is served and compared later.
    const std::string first = Drawn(0), second = Drawn(1), third = Drawn(2);

    Gameplay::Events::Event* served = nullptr;
    ASSERT_TRUE(occasion->TryGetNextEvent(served));
    EXPECT_EQ(served->Title().Get(), first);
    Gameplay::Outcomes::Outcome::OnCompleted.Invoke();
    ASSERT_TRUE(Panel()->ActiveSelf());
    // Serving the first event moved the index from 0 to 1; the panel shows the index plus one,
    // hence 2.
    EXPECT_EQ(PanelText(), "Next event: " + second + ", (2)");
    EXPECT_TRUE(Shown("ButtonPrevious"));
    EXPECT_TRUE(Shown("ButtonNext"));

    ASSERT_TRUE(events->TapPath(kPanel + "/Panel/ButtonNext"));
    EXPECT_EQ(PanelText(), "Next event: " + third + ", (3)");
    EXPECT_FALSE(Shown("ButtonNext"));
    // Two taps take the index from 2 through 1 to 0, where there is nothing earlier to step to.
    ASSERT_TRUE(events->TapPath(kPanel + "/Panel/ButtonPrevious"));
    ASSERT_TRUE(events->TapPath(kPanel + "/Panel/ButtonPrevious"));
    EXPECT_EQ(PanelText(), "Next event: " + first + ", (1)");
    EXPECT_FALSE(Shown("ButtonPrevious"));

    // Continue hides the panel and runs the level's own step: the chosen event is served 1.75 s later.
    ASSERT_TRUE(events->TapPath(kPanel + "/Panel/ButtonContinue"));
    EXPECT_FALSE(Panel()->ActiveSelf());
    // 1.7 s and then 0.1 s more put the checks on either side of the 1.75 s pause.
    RunSeconds(1.7);
    EXPECT_EQ(occasion->CurrentEventIndex(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(occasion->CurrentEventIndex(), 1);
    // The streamed front() is evaluated only when the check fails, so it never reads from an empty
    // log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedDebugLevel, TheBudgetButtonAddsFiveHundredWithItsFlight) {
    auto* budget = Locator().GetSingle<Quillon::Services::Collectables::ICollectableService>()->GetWallet(
        eResource::EventBudget);
    const int before = budget->Amount();
    Gameplay::Events::Event* served = nullptr;
    ASSERT_TRUE(occasion->TryGetNextEvent(served));
    Gameplay::Outcomes::Outcome::OnCompleted.Invoke();
    ASSERT_TRUE(events->TapPath(kPanel + "/Panel/AddBudgetButton"));
    // The wallet is read after 4 s, not right after the tap, to give the flight time to finish.
    RunSeconds(4.0);
    EXPECT_EQ(budget->Amount(), before + 500);
}

// Past the last drawn event the level's own step runs at once and the panel stays hidden.
TEST_F(ShippedDebugLevel, WithNoDrawnEventLeftThePanelNeverShows) {
    Gameplay::Events::Event* served = nullptr;
    // Three calls use up the three drawn events, leaving the completion below with no next event
    // to name.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(occasion->TryGetNextEvent(served));
    EXPECT_FALSE(occasion->TryGetNextEvent(served));
    Gameplay::Outcomes::Outcome::OnCompleted.Invoke();
    EXPECT_FALSE(Panel()->ActiveSelf());
}

}  // namespace
