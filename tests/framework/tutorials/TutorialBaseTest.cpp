/*
 * Runs a three-step tutorial whose steps do nothing but write their starts and stops to a journal,
 * so the journal's order shows how TutorialBase moves between them. Tests play the part of the
 * user by invoking a step's OnCompleted. Completion is stored in the preferences through the
 * saving service found in the locator, and the last test reopens a preferences file to prove that
 * it survives. The saving service has to be registered before a tutorial is built.
 */
#include "framework/tutorials/TutorialBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/SavingService.h"
#include "framework/tutorials/TutorialService.h"
#include "support/EngineTest.h"
#include "support/GameProcess.h"

namespace {

using namespace Quillon;
using Tutorials::ITutorialState;

// A step that writes what happens to it into a shared journal.
struct JournalState : ITutorialState {
    JournalState(std::string label, std::vector<std::string>& log) : name(std::move(label)), journal(log) {}
    void Start() override { journal.push_back("start " + name); }
    void Stop() override { journal.push_back("stop " + name); }
    std::string name;
    // Held by reference, so the journal must outlive each state that writes to it.
    std::vector<std::string>& journal;
};

class ThreeStepTutorial final : public Tutorials::TutorialBase {
  public:
    ThreeStepTutorial(Services::IServiceLocator& locator, std::vector<std::string>& journal)
        : m_journal(journal) {
        // Called from this constructor's body because virtual calls made in the base constructor
        // would not reach the overrides below. By now steps and m_journal are initialised, and
        // createStates uses both. The null UI provider is fine because createStates ignores that
        // argument.
        build(nullptr, locator);
    }
    // Non-owning pointers in creation order, usable while the tutorial keeps the states alive.
    std::vector<JournalState*> steps;

  protected:
    std::string m_SaveId() const override { return "TutorialThreeSteps"; }
    std::vector<std::unique_ptr<ITutorialState>> createStates(Tutorials::TutorialUiComponentProvider*,
                                                              Services::IServiceLocator&) override {
        std::vector<std::unique_ptr<ITutorialState>> states;
        for (const char* name : {"a", "b", "c"}) {
            auto state = std::make_unique<JournalState>(name, m_journal);
            // The raw pointer is taken before the move, which leaves the local unique_ptr empty.
            steps.push_back(state.get());
            states.push_back(std::move(state));
        }
        return states;
    }

  private:
    std::vector<std::string>& m_journal;
};

class TutorialTest : public Testing::EngineTest {
  protected:
    // Members are constructed before this body runs, so saving is ready to be registered. It is
    // declared before locator and therefore outlives it.
    TutorialTest() { locator.RegisterSingle<Services::Savings::ISavingService>(&saving); }

    Services::Savings::SavingService saving{std::make_unique<Services::Savings::BaseDataSaver>()};
    Services::ServiceLocator locator;
    std::vector<std::string> journal;
};

TEST_F(TutorialTest, StepsRunOneAfterAnotherAndTheLastCompletionStoresTheTutorialAsCompleted) {
    ThreeStepTutorial tutorial(locator, journal);
    EXPECT_FALSE(tutorial.IsCompleted());
    tutorial.Start();
    tutorial.steps[0]->OnCompleted.Invoke();
    tutorial.steps[0]->OnCompleted.Invoke();  // a step already left no longer moves the tutorial on
    // Nothing is stored part-way; the key appears once the third step completes.
    EXPECT_FALSE(Engine::Preferences::HasKey("TutorialThreeSteps"));
    tutorial.steps[1]->OnCompleted.Invoke();
    tutorial.steps[2]->OnCompleted.Invoke();

    EXPECT_EQ(journal,
              (std::vector<std::string>{"start a", "stop a", "start b", "stop b", "start c", "stop c"}));
    EXPECT_EQ(Engine::Preferences::GetInt("TutorialThreeSteps"), 1);
    EXPECT_TRUE(tutorial.IsCompleted());
    // A handler left behind would let a finished step still reach the tutorial.
    for (auto* step : tutorial.steps) EXPECT_TRUE(step->OnCompleted.Empty());
    tutorial.Stop();  // no step runs any more
    // Three starts and three stops make six entries, so this Stop added none.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(TutorialTest, StoppingEndsTheRunningStepAndRestartingBeginsAgainFromTheFirst) {
    ThreeStepTutorial tutorial(locator, journal);
    tutorial.Start();
    tutorial.steps[0]->OnCompleted.Invoke();
    tutorial.Stop();
    // Step b was stopped, so its late completion must not start c; the journal goes from "stop b"
    // straight to "start a".
    tutorial.steps[1]->OnCompleted.Invoke();
    tutorial.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "stop a", "start b", "stop b", "start a"}));
    EXPECT_FALSE(tutorial.IsCompleted());
}

TEST_F(TutorialTest, ACompletionKeyHoldingOneReportsTheTutorialCompleted) {
    // The stored value alone decides the answer, as no step is ever started here.
    Engine::Preferences::SetInt("TutorialThreeSteps", 1);
    ThreeStepTutorial tutorial(locator, journal);
    EXPECT_TRUE(tutorial.IsCompleted());
}

TEST_F(TutorialTest, ACompletedTutorialIsRememberedByTheNextRun) {
    Testing::TempDir dir;
    const std::string file = dir.File("prefs.json");
    ASSERT_TRUE(Engine::Preferences::Open(file));
    {
        ThreeStepTutorial tutorial(locator, journal);
        tutorial.Start();
        // Each completion starts the following step, so one pass in creation order finishes the
        // tutorial.
        for (auto* step : tutorial.steps) step->OnCompleted.Invoke();
    }
    // Closing and reopening forces the value to come from the file. The new saving service and
    // locator below likewise carry nothing over in memory.
    Engine::Preferences::Close();

    ASSERT_TRUE(Engine::Preferences::Open(file));
    Services::Savings::SavingService nextRun{std::make_unique<Services::Savings::BaseDataSaver>()};
    Services::ServiceLocator nextLocator;
    nextLocator.RegisterSingle<Services::Savings::ISavingService>(&nextRun);
    ThreeStepTutorial again(nextLocator, journal);
    EXPECT_TRUE(again.IsCompleted());
    Engine::Preferences::Close();
}

}  // namespace
