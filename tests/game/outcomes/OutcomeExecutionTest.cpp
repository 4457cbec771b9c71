/*
 * Checks the order and timing of what an outcome does when executed: its scene, summary, reaction,
 * unlocked events, follow-ups and completion. A fixture builds outcomes and events from JSON,
 * resolving references through an id map, and hands them a fake occasion. The fake occasion, the
 * test scenes and the global completion and reaction events write into one shared journal, each
 * line stamped with engine time. Tests advance the clock with RunSeconds, close summaries by hand
 * and compare the journal as a whole, so an extra, missing or reordered step fails them. The later
 * tests cover preparation of linked outcomes and tracing.
 */
#include "game/outcomes/Outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Tweens.h"
#include "framework/services/ServiceLocator.h"
#include "game/events/Event.h"
#include "game/occasions/IOccasion.h"
#include "game/outcomes/IOutcomeSummaryPopupOpener.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "game/user_interface/info_popups/OutcomeSummaryData.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::Events::Event;
using Gameplay::Outcomes::Outcome;
using Journal = std::vector<std::string>;

// Rounds engine time to tenths, so small drift from summed frame steps doesn't change the text:
// 1.4996 * 10 rounds to 15 and prints as "1.5 ". Expected journal lines depend on this exact
// format, including the single space after the number.
std::string at(const std::string& what) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%.1f ", std::round(Engine::Time::time() * 10.0) / 10.0);
    return stamp + what;
}

// An outcome kind whose scene lasts `sceneTime` seconds and is written into the journal.
class SceneOutcome final : public Outcome {
  public:
    explicit SceneOutcome(Journal& journal) : m_journal(journal) {}
    void Fields(Engine::FieldVisitor& f) override {
        // The base fields are visited too, so JSON such as reactionDelay or Summary still reaches
        // the outcome alongside sceneTime.
        Outcome::Fields(f);
        f.Field("sceneTime", sceneTime);
    }
    // Tests that don't author a sceneTime rely on this default: a scene that starts at 1.5 ends at
    // 2.5.
    float sceneTime = 1.0f;

  protected:
    // Writes the start line at once, then hands control back through finalAction when the delay
    // elapses; whatever follows the scene hangs on that call. The delayed lambda holds a raw
    // `this`, so the outcome must outlive it, which is why the fixture keeps ownership instead of
    // the test body.
    void Implement(std::function<void()> finalAction) override {
        m_journal.push_back(at("scene " + Id()));
        Engine::Tweens::DelayedCall(sceneTime, [this, finalAction] {
            m_journal.push_back(at("scene end " + Id()));
            if (finalAction) finalAction();
        });
    }

  private:
    Journal& m_journal;
};

// The occasion and its summary opener as an outcome sees them; the summary stays open until the test
// closes it.
class JournalOccasion final : public Gameplay::Occasions::IOccasion,
                              public Gameplay::Outcomes::IOutcomeSummaryPopupOpener {
  public:
    explicit JournalOccasion(Journal& journal) : m_journal(journal) {}
    int CurrentHappiness() const override { return 5; }
    // The occasion is its own opener. The interface asks for a mutable pointer from a const
    // method, hence the cast; the fixture's occasion is not a const object, so writing through the
    // result is allowed.
    Gameplay::Outcomes::IOutcomeSummaryPopupOpener* OutcomeSummaryPopupOpener() const override {
        return const_cast<JournalOccasion*>(this);
    }
    // Journals titles in the order given. Entries are dereferenced without a check, so they must
    // be non-null.
    void AddPossibleEvents(const std::vector<Event*>& possibleEvents) override {
        for (Event* event : possibleEvents) m_journal.push_back(at("unlock " + event->Title().Get()));
    }
    // Keeps the callback instead of calling it, which holds the outcome at this step until the
    // test invokes closeSummary. Another Open replaces the stored callback.
    void Open(const Gameplay::UserInterface::InfoPopups::OutcomeSummaryData& summaryData,
              std::function<void()> onClosed) override {
        m_journal.push_back(at("summary " + summaryData.Text()));
        closeSummary = std::move(onClosed);
    }
    // Empty until the first Open, and calling an empty std::function throws, so tests assert it
    // first or check the journal for the summary line. It isn't cleared after a call.
    std::function<void()> closeSummary;

  private:
    Journal& m_journal;
};

class OutcomeExecutionTest : public Testing::EngineTest {
  protected:
    // OnCompleted and OnReaction are shared by all outcomes rather than belonging to one, so a
    // single subscription hears the answer, its follow-ups and pre-events alike.
    OutcomeExecutionTest() {
        m_tokens.push_back(Outcome::OnCompleted.Add([this] { journal.push_back(at("completed")); }));
        m_reaction = Outcome::OnReaction.Add(
            [this](const Gameplay::Characters::Reactions::CharacterReactionData& data) {
                journal.push_back(
                    at("react " + Gameplay::Characters::Reactions::ToString(data.ReactionType())));
            });
    }
    // The handlers capture this fixture while the events outlive it; left subscribed, they would
    // write into a destroyed journal during the next test.
    ~OutcomeExecutionTest() override {
        for (auto token : m_tokens) Outcome::OnCompleted.Remove(token);
        Outcome::OnReaction.Remove(m_reaction);
    }

    // A scene outcome; `json` holds its authored fields, references by id.
    Outcome& Scene(const std::string& id, const std::string& json) {
        auto outcome = std::make_unique<SceneOutcome>(journal);
        return add(id, std::move(outcome), json);
    }
    Outcome& Plain(const std::string& id, const std::string& json) {
        return add(id, std::make_unique<Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation>(), json);
    }
    // References in `json` resolve through `assets`, so anything named there must be registered
    // earlier. The event enters the map only after its own read, so it can't name itself in this
    // first pass.
    Event& MakeEvent(const std::string& id, const std::string& json) {
        auto event = std::make_unique<Event>();
        event->SetId(id);
        Testing::ReadAuthored(*event, json, assets);
        // Taken before the move below, which leaves `event` null; the object itself stays put, so
        // the reference and the map entry remain valid.
        Event& made = *event;
        assets[id] = event.get();
        m_events.push_back(std::move(event));
        return made;
    }

    // Must be declared before `occasion`, which is constructed with a reference to it.
    Journal journal;
    JournalOccasion occasion{journal};
    // Non-owning lookup from id to object; ownership lies in m_outcomes and m_events. A test may
    // also map an id to null.
    std::map<std::string, Engine::Asset*> assets;

  private:
    Outcome& add(const std::string& id, std::unique_ptr<Outcome> outcome, const std::string& json) {
        outcome->SetId(id);
        Testing::ReadAuthored(*outcome, json, assets);
        // Runs after the fields are read. Tests that call ReadAuthored again later do not repeat
        // this step.
        outcome->OnAfterLoad();
        Outcome& made = *outcome;
        assets[id] = outcome.get();
        m_outcomes.push_back(std::move(outcome));
        return made;
    }

    std::vector<std::unique_ptr<Outcome>> m_outcomes;
    std::vector<std::unique_ptr<Event>> m_events;
    std::vector<Engine::Event<>::Token> m_tokens;
    Engine::Event<const Gameplay::Characters::Reactions::CharacterReactionData&>::Token m_reaction = 0;
};

TEST_F(OutcomeExecutionTest, AnAnswerWithoutFollowUpsReactsAtTheEndOfItsSceneAndCompletesAfterItsDelay) {
    Outcome& answer =
        Scene("A", R"({"reactionDelay": 1.5, "characterReactionData": {"ReactionType": "Good"}})");
    answer.Execute(occasion, nullptr);
    RunSeconds(4.0);
    // The scene ends at 1.0 and the reaction fires there; completion waits the further 1.5, giving
    // 2.5.
    EXPECT_EQ(journal, (Journal{"0.0 scene A", "1.0 scene end A", "1.0 react Good", "2.5 completed"}));
}

TEST_F(OutcomeExecutionTest, AGivenContinuationRunsInPlaceOfTheCompletion) {
    Outcome& answer = Scene("A", R"({"reactionDelay": 0.5})");
    answer.Execute(occasion, [this] { journal.push_back(at("continued")); });
    RunSeconds(3.0);
    // "react None" shows that the reaction is raised even when none is authored. No "completed"
    // line appears, since the continuation takes that place.
    EXPECT_EQ(journal, (Journal{"0.0 scene A", "1.0 scene end A", "1.0 react None", "1.5 continued"}));
}

TEST_F(OutcomeExecutionTest, AFollowUpWithoutAnimationLendsItsSummaryAndReactionsAfterTheAnswersScene) {
    Plain("Lent",
          R"({"Summary": {"englishText": "lent text"}, "characterReactionData": {"ReactionType": "Bad"}})");
    Outcome& answer =
        Scene("A", R"({"NeedSummary": false, "reactionDelay": 0.5, "outcomeProbabilities": ["Lent"],
                                     "characterReactionData": {"ReactionType": "Good"}})");
    answer.Execute(occasion, nullptr);
    RunSeconds(2.0);
    ASSERT_TRUE(occasion.closeSummary);
    occasion.closeSummary();
    RunSeconds(2.0);
    // The lent summary opens at 1.0 and stays open until the test closes it at 2.0. The reaction
    // is then the follow-up's Bad, with no Good from the answer, and completion comes 0.5 later.
    EXPECT_EQ(journal, (Journal{"0.0 scene A", "1.0 scene end A", "1.0 summary lent text", "2.0 react Bad",
                                "2.5 completed"}));
}

TEST_F(OutcomeExecutionTest, AFollowUpOfAnotherKindRunsWholeAfterTheAnswerAndCompletesOnceAtTheEnd) {
    // Built in reverse order of reference, T then B then A, because each id must already be known
    // when the JSON naming it is read.
    MakeEvent("T", R"({"Title": {"englishText": "unlocked"}})");
    Scene("B", R"({"NeedSummary": true, "Summary": {"englishText": "b text"}, "reactionDelay": 0.5,
                   "possibleEvents": ["T"], "characterReactionData": {"ReactionType": "Bad"}})");
    Outcome& answer = Scene("A", R"({"reactionDelay": 0.5, "outcomeProbabilities": ["B"],
                                     "characterReactionData": {"ReactionType": "Good"}})");
    answer.Execute(occasion, nullptr);
    RunSeconds(3.0);
    ASSERT_TRUE(occasion.closeSummary);
    occasion.closeSummary();
    RunSeconds(2.0);
    // A reacts at 1.0 and its 0.5 delay runs out at 1.5, where B unlocks its event and starts. B's
    // scene ends at 2.5, its summary closes at 3.0, and the only completion follows at 3.5.
    EXPECT_EQ(journal, (Journal{"0.0 scene A", "1.0 scene end A", "1.0 react Good", "1.5 unlock unlocked",
                                "1.5 scene B", "2.5 scene end B", "2.5 summary b text", "3.0 react Bad",
                                "3.5 completed"}));
}

TEST_F(OutcomeExecutionTest, ASummaryShownBeforeTheSceneStartsTheSceneWhenClosed) {
    Outcome& answer = Scene("A", R"({"NeedSummary": true, "ShowSummaryBeforeImplementation": true,
                                     "Summary": {"englishText": "first"}, "reactionDelay": 0.5})");
    answer.Execute(occasion, nullptr);
    RunSeconds(1.0);
    // A full second passes without a scene line, which proves the scene waits for the close rather
    // than for a timer.
    EXPECT_EQ(journal, (Journal{"0.0 summary first"}));
    occasion.closeSummary();
    RunSeconds(3.0);
    EXPECT_EQ(journal, (Journal{"0.0 summary first", "1.0 scene A", "2.0 scene end A", "2.0 react None",
                                "2.5 completed"}));
}

TEST_F(OutcomeExecutionTest, UnlockedEventsJoinTheOccasionBeforeTheSceneStarts) {
    MakeEvent("T", R"({"Title": {"englishText": "T"}})");
    Outcome& answer = Scene("A", R"({"possibleEvents": ["T"]})");
    answer.Execute(occasion, nullptr);
    // No time is advanced: both lines must be written inside Execute itself, with the unlock
    // first.
    EXPECT_EQ(journal, (Journal{"0.0 unlock T", "0.0 scene A"}));
}

TEST_F(OutcomeExecutionTest, AResetDuringTheReactionDelayDropsTheCompletion) {
    Outcome& answer = Scene("A", R"({"reactionDelay": 1.5})");
    answer.Execute(occasion, nullptr);
    // Stops between the reaction at 1.0 and the completion due at 2.5, so the pending delay is
    // what KillAll removes. The next run goes on to 4.5, well past the due time.
    RunSeconds(1.5);
    Engine::Tweens::KillAll();
    RunSeconds(3.0);
    EXPECT_EQ(journal, (Journal{"0.0 scene A", "1.0 scene end A", "1.0 react None"}));
}

TEST_F(OutcomeExecutionTest, APreEventOpensThePopupAfterItsDelayOrCompletesWhenThereIsNothingToAnswer) {
    Scene("Pre", R"({"reactionDelay": 0.5})");
    Scene("Answer", "{}");
    Event& withAnswers = MakeEvent("E1", R"({"preEvent": "Pre", "outcomes": ["Answer"]})");
    withAnswers.TryShowPreEvent(occasion, [this] { journal.push_back(at("popup")); });
    RunSeconds(3.0);
    EXPECT_EQ(journal, (Journal{"0.0 scene Pre", "1.0 scene end Pre", "1.0 react None", "1.5 popup"}));

    // Clearing the journal doesn't reset the clock, so the next part starts at 3.0 and the last at
    // 6.0.
    journal.clear();
    Event& withoutAnswers = MakeEvent("E2", R"({"preEvent": "Pre"})");
    withoutAnswers.TryShowPreEvent(occasion, [this] { journal.push_back(at("popup")); });
    RunSeconds(3.0);
    // Without outcomes to choose from, the popup callback is dropped and the usual completion is
    // raised at 3.0 + 1.0 + 0.5.
    EXPECT_EQ(journal, (Journal{"3.0 scene Pre", "4.0 scene end Pre", "4.0 react None", "4.5 completed"}));

    journal.clear();
    Event& plain = MakeEvent("E3", R"({"outcomes": ["Answer"]})");
    plain.TryShowPreEvent(occasion, [this] { journal.push_back(at("popup")); });
    // With no pre-event the callback runs inside the call, so no time needs to pass.
    EXPECT_EQ(journal, (Journal{"6.0 popup"}));
}

TEST_F(OutcomeExecutionTest, PreparationGivesEachOutcomeItsEventsTitleAndEndsOnALoop) {
    // E1's answer A draws B, which draws A back and lists itself; B unlocks E2, whose answer C unlocks E1.
    Event& first = MakeEvent("E1", "{}");
    Event& second = MakeEvent("E2", "{}");
    Outcome& a = Scene("A", "{}");
    Outcome& b = Scene("B", "{}");
    Outcome& c = Scene("C", "{}");
    // The links form cycles, so all five objects are first created empty to get their ids
    // registered, and the references are filled in by this second read.
    Testing::ReadAuthored(first, R"({"Title": {"englishText": "first"}, "outcomes": ["A"]})", assets);
    Testing::ReadAuthored(second, R"({"Title": {"englishText": "second"}, "outcomes": ["C"]})", assets);
    Testing::ReadAuthored(a, R"({"outcomeProbabilities": ["B"]})", assets);
    Testing::ReadAuthored(b, R"({"outcomeProbabilities": ["A", "B"], "possibleEvents": ["E2"]})", assets);
    Testing::ReadAuthored(c, R"({"possibleEvents": ["E1"]})", assets);

    Quillon::Services::ServiceLocator locator;
    // The walk has to stop at outcomes it has already met, or the A-B loop would never end. B
    // takes "first" because it is reached through A, while C takes "second" from the event that
    // owns it.
    first.InitOutcomes(locator);
    EXPECT_EQ(a.Title().Get(), "first");
    EXPECT_EQ(b.Title().Get(), "first");
    EXPECT_EQ(c.Title().Get(), "second");
}

// A follow-up or an unlocked event that names nothing the content holds is left as a gap in its list (the
// loader logs the reference and assigns nothing): preparation passes over it and prepares the rest.
TEST_F(OutcomeExecutionTest, PreparationPassesOverAFollowUpOrEventNamingNothing) {
    Event& first = MakeEvent("E1", "{}");
    Outcome& a = Scene("A", "{}");
    Outcome& b = Scene("B", "{}");
    assets["Gone"] = nullptr;
    assets["Lost"] = nullptr;
    Testing::ReadAuthored(first, R"({"Title": {"englishText": "first"}, "outcomes": ["A"]})", assets);
    // The gap stands before B on purpose: B only gets its title if preparation continues past the
    // null entry.
    Testing::ReadAuthored(a, R"({"outcomeProbabilities": ["Gone", "B"], "possibleEvents": ["Lost"]})",
                          assets);
    // These asserts confirm the setup really left null entries in the lists; without them the test
    // could pass with nothing to skip. The size checks also guard the indexing that follows.
    ASSERT_EQ(a.OutcomeProbabilities().size(), 2u);
    ASSERT_EQ(a.OutcomeProbabilities()[0], nullptr);
    ASSERT_EQ(a.PossibleEvents().size(), 1u);
    ASSERT_EQ(a.PossibleEvents()[0], nullptr);

    Quillon::Services::ServiceLocator locator;
    first.InitOutcomes(locator);
    EXPECT_EQ(a.Title().Get(), "first");
    EXPECT_EQ(b.Title().Get(), "first");
}

TEST_F(OutcomeExecutionTest, EveryExecutionTracesItsKindFollowUpsAndPreEventsIncludedButNotALentOne) {
    std::vector<std::string> traced;
    const int listener =
        Engine::Trace::AddListener([&](const std::string& kind, const Engine::Trace::Fields& fields) {
            if (kind != "outcome") return;
            // A failed ASSERT here leaves only the listener, not the test, but it does keep the
            // next lines from indexing an empty list.
            ASSERT_EQ(fields.size(), 1u);
            EXPECT_EQ(fields[0].first, "name");
            traced.push_back(std::get<std::string>(fields[0].second));
        });
    Plain("Lent", "{}");
    Scene("FollowUp", R"({"sceneTime": 0.2, "reactionDelay": 0.1, "outcomeProbabilities": ["Lent"]})");
    Plain("Pre", R"({"delay": 0.1, "reactionDelay": 0.1})");
    Outcome& answer =
        Scene("A", R"({"sceneTime": 0.2, "reactionDelay": 0.1, "outcomeProbabilities": ["FollowUp"]})");
    Event& event = MakeEvent("E", R"({"preEvent": "Pre", "outcomes": ["A"]})");
    // The answer is executed from the pre-event's continuation, so pre-event, answer and follow-up
    // run as one chain.
    event.TryShowPreEvent(occasion, [&] { answer.Execute(occasion, nullptr); });
    RunSeconds(1.0);
    ASSERT_TRUE(occasion.closeSummary);
    occasion.closeSummary();
    RunSeconds(1.0);
    // The listener refers to the local `traced`, so it must be removed before the test returns.
    Engine::Trace::RemoveListener(listener);
    // The trace carries the class name, not the id: Pre, then A and FollowUp, which share a class.
    // Lent would have added a second "OutcomeWithoutAnimation".
    EXPECT_EQ(traced, (std::vector<std::string>{"OutcomeWithoutAnimation", "SceneOutcome", "SceneOutcome"}));
    // The summary closes at 1.0 and a 0.1 reaction delay follows, which shows the chain ran to its
    // end.
    EXPECT_EQ(journal.back(), "1.1 completed");
}

}  // namespace
