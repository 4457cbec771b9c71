/*
 * Loads small authored event graphs from fixture folders and checks what the game objects hold
 * afterwards: links between nodes, field values, defaults, table order, sorting and the reports
 * for faulty content. The fixture sets the content root before each test and clears the resources
 * after it, and its lookup turns ids into typed pointers. Since links must lead to the one loaded
 * object, most of them are compared as pointers. A small helper reaches the protected parts of
 * outcomes, which also lets one test run an outcome and watch its delay on the simulated clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "game/characters/NameProvider.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/events/NodeToEventConverter.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "support/EngineTest.h"
#include "support/ReadJson.h"

namespace {

using Gameplay::Characters::CharacterType;
using Gameplay::Characters::Reactions::ReactionType;
using Gameplay::Events::Event;
using Gameplay::Events::EventPool;
using Gameplay::Events::EventStats;
using Gameplay::Outcomes::Outcome;
using Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation;
using Quillon::Services::Collectables::eResource;

// Reaches what only the outcome itself reads: its reaction delay, its pause and its scene.
// (Through pointers to the members named in this class: the outcomes are not of this class.)
struct Pause : OutcomeWithoutAnimation {
    // C++ lets a derived class name an inherited protected member through itself, and the
    // resulting pointer belongs to the base that declares it. That is why it can be applied to an
    // outcome that is no Pause.
    static float ReactionDelay(const Outcome& o) { return o.*(&Pause::reactionDelay); }
    static float Delay(const Outcome& o) {
        // Casting to a reference throws std::bad_cast when the outcome is of another kind, so a
        // wrong id ends the test rather than reading a stray value.
        return dynamic_cast<const OutcomeWithoutAnimation&>(o).*(&Pause::delay);
    }
    // Starts the outcome's action directly, without an event around it. An empty function is
    // allowed for done, and the delay test relies on that.
    static void Run(Outcome& o, std::function<void()> done) {
        (dynamic_cast<OutcomeWithoutAnimation&>(o).*(&Pause::Implement))(std::move(done));
    }
};

class EventGraphContent : public Testing::EngineTest {
  protected:
    EventGraphContent() {
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/event_graphs");
    }
    // The resources are shared by the whole process, so they are emptied before another test sets
    // its own root. Pointers obtained through find must not be kept beyond the test.
    ~EventGraphContent() override { Engine::Resources::Clear(); }

    template <class T = Engine::Asset>
    static T* find(const std::string& id) {
        // Null means either that no asset has this id or that the asset is of another type;
        // casting a null pointer simply gives null.
        return dynamic_cast<T*>(Engine::Resources::Assets().Find(id));
    }
};

TEST_F(EventGraphContent, LinksByIdResolveToTheOneAuthoredObject) {
    auto* pool = find<EventPool>("Pool");
    ASSERT_NE(pool, nullptr);
    auto* e2 = find<Event>("E2");
    auto* e10 = find<Event>("E10");
    auto* shared = find<Outcome>("Shared");
    auto* priced = find<Outcome>("Priced");
    ASSERT_TRUE(e2 && e10 && shared && priced);

    // The events keep the order of the list, with E10 ahead of CoreB and E2. Sorting is a separate
    // step with its own test below.
    EXPECT_EQ(pool->EventProvider().Events(),
              (std::vector<Event*>{e10, find<Event>("CoreB"), e2, find<Event>("CoreA")}));
    EXPECT_EQ(pool->EventProvider().Amount(), 4);
    EXPECT_EQ(pool->DebugEvents(), std::vector<Event*>{e2});

    // One outcome answers several events; the unlocked event and the follow-ups are the listed objects.
    EXPECT_EQ(e2->Outcomes(), (std::vector<Outcome*>{shared, priced}));
    EXPECT_EQ(e10->Outcomes().front(), shared);
    EXPECT_EQ(e2->PreEvent(), find<Outcome>("Pre"));
    EXPECT_EQ(priced->PossibleEvents(), std::vector<Event*>{find<Event>("Unlocked")});
    EXPECT_EQ(priced->OutcomeProbabilities(),
              (std::vector<Outcome*>{find<Outcome>("FollowA"), find<Outcome>("FollowB")}));
    // The link is typed as a plain outcome, but the object behind it must be of the concrete kind.
    EXPECT_NE(dynamic_cast<OutcomeWithoutAnimation*>(priced), nullptr);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(EventGraphContent, EveryAuthoredFieldReadsUnderItsAuthoredName) {
    Gameplay::Characters::NameProvider names;
    // With a single name listed for Granny, Generate has nothing to choose between, so the answer
    // checked below can be compared with a fixed text.
    Testing::ReadJson(names, R"({"nameDictionary": [{"CharacterName": "Granny", "names": ["Dot"]}]})");
    names.Generate();

    // The numbers, flags and enum values expected here differ from the defaults listed in the
    // bare-node test, such as 40 against 100 for the event's weight and 0.5 against 1.25 for the
    // delay. A field that was skipped on reading would therefore be noticed.
    const auto& e2 = *find<Event>("E2");
    EXPECT_EQ(e2.Title().Get(), "Two");
    EXPECT_EQ(e2.Text().Get(), "Granny waves");
    EXPECT_EQ(e2.Stats().Type(), EventStats::EventType::Good);
    EXPECT_EQ(e2.Stats().Stage(), EventStats::EventStage::Celebration);
    EXPECT_EQ(e2.ChanceWeight(), 40);
    EXPECT_EQ(e2.TriggerAfterTimer, 3);
    EXPECT_FALSE(e2.IncludeInPool);
    EXPECT_TRUE(e2.HasOutcomes());

    const auto& priced = *find<Outcome>("Priced");
    EXPECT_EQ(priced.ChanceWeight(), 7);
    EXPECT_TRUE(priced.NeedSummary());
    EXPECT_EQ(priced.Answer().Get(), "Pay Dot");
    EXPECT_TRUE(priced.ShowSummaryBeforeImplementation());
    EXPECT_EQ(priced.Summary().Get(), "Paid in full");
    EXPECT_TRUE(priced.NeedCustomButtonText());
    EXPECT_EQ(priced.CustomButtonText().Get(), "Fine!");
    EXPECT_FALSE(priced.ShowMoneyOnStart());
    EXPECT_EQ(priced.CharacterReactionData().ReactionType(), ReactionType::Applause);
    EXPECT_FLOAT_EQ(Pause::ReactionDelay(priced), 0.75f);
    EXPECT_TRUE(priced.NeedSpecificCharacterReaction());
    EXPECT_TRUE(priced.HasPossibleOutcomes());
    EXPECT_FLOAT_EQ(Pause::Delay(*find<Outcome>("Pre")), 0.5f);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(EventGraphContent, ResourceAndReactionTablesKeepTheOrderTheirKeysWereFirstAuthored) {
    const auto& priced = *find<Outcome>("Priced");
    // A repeated key takes the later value in the earlier key's place.
    std::vector<std::pair<eResource, int>> resources(priced.Resources().begin(), priced.Resources().end());
    // Compared as a sequence, so order counts as well as content. Keys authored as A = 1, B = 2, A
    // = 3 would read as A = 3, B = 2.
    EXPECT_EQ(resources, (std::vector<std::pair<eResource, int>>{{eResource::Happiness, 3},
                                                                 {eResource::EventBudget, -50}}));

    std::vector<std::pair<CharacterType, ReactionType>> reactions(priced.SpecificCharacterReactions().begin(),
                                                                  priced.SpecificCharacterReactions().end());
    // The order here is neither alphabetical nor that of the roles in the venue, where the bride
    // precedes the groom, so a table that sorted its keys that way would fail.
    EXPECT_EQ(reactions, (std::vector<std::pair<CharacterType, ReactionType>>{
                             {CharacterType::Groom, ReactionType::Crying},
                             {CharacterType::Bride, ReactionType::InLove},
                             {CharacterType::Priest, ReactionType::Meh}}));
}

TEST_F(EventGraphContent, ANodeAuthoredWithNothingButItsKindHasANewNodesDefaults) {
    const auto& outcome = *find<Outcome>("Bare");
    EXPECT_EQ(outcome.ChanceWeight(), 0);
    EXPECT_FALSE(outcome.NeedSummary());
    EXPECT_EQ(outcome.Answer().Get(), "");
    EXPECT_FALSE(outcome.ShowSummaryBeforeImplementation());
    EXPECT_FALSE(outcome.NeedCustomButtonText());
    EXPECT_TRUE(outcome.ShowMoneyOnStart());
    EXPECT_EQ(outcome.Resources().Count(), 0u);
    EXPECT_EQ(outcome.CharacterReactionData().ReactionType(), ReactionType::None);
    EXPECT_FLOAT_EQ(Pause::ReactionDelay(outcome), 1.5f);
    EXPECT_FALSE(outcome.NeedSpecificCharacterReaction());
    EXPECT_EQ(outcome.SpecificCharacterReactions().Count(), 0u);
    EXPECT_TRUE(outcome.PossibleEvents().empty());
    EXPECT_FALSE(outcome.HasPossibleOutcomes());
    // The delay test below runs this same outcome and depends on the 1.25 seconds.
    EXPECT_FLOAT_EQ(Pause::Delay(outcome), 1.25f);

    // Events have defaults of their own: an untouched event weighs 100, while an untouched outcome
    // weighs 0.
    const auto& event = *find<Event>("BareEvent");
    EXPECT_EQ(event.Title().Get(), "");
    EXPECT_EQ(event.Stats().Type(), EventStats::EventType::Normal);
    EXPECT_EQ(event.Stats().Stage(), EventStats::EventStage::None);
    EXPECT_EQ(event.ChanceWeight(), 100);
    EXPECT_EQ(event.TriggerAfterTimer, -1);
    EXPECT_TRUE(event.IncludeInPool);
    EXPECT_EQ(event.PreEvent(), nullptr);
    EXPECT_FALSE(event.HasOutcomes());
}

TEST_F(EventGraphContent, SortingPutsCoreEventsFirstThenOrdersByNameNaturally) {
    Gameplay::Events::NodeToEventConverter list;
    // The asset table is handed over so that the ids in the list can be resolved to the loaded
    // events.
    Testing::ReadJson(list, R"({"events": ["E10", "CoreB", "E2", "CoreA", "Unlocked"]})",
                      &Engine::Resources::Assets());
    list.SortCoreEvents();
    // Digits compare as numbers, so E2 comes before E10; plain text order would put E10 first
    // because '1' sorts before '2'.
    EXPECT_EQ(list.Events(),
              (std::vector<Event*>{find<Event>("CoreA"), find<Event>("CoreB"), find<Event>("E2"),
                                   find<Event>("E10"), find<Event>("Unlocked")}));
}

TEST_F(EventGraphContent, AnOutcomeWithoutAnimationCarriesOnAfterItsDelay) {
    int done = 0;
    Pause::Run(*find<Outcome>("Bare"), [&done] { ++done; });
    // The delay is 1.25 seconds: nothing has happened at 1.2, the action has run by 1.3, and the
    // long wait to 4.3 shows that it does not run again.
    RunSeconds(1.2);
    EXPECT_EQ(done, 0);
    RunSeconds(0.1);
    EXPECT_EQ(done, 1);
    RunSeconds(3.0);
    EXPECT_EQ(done, 1);

    // This one waits 0.5 seconds, so the authored delay is used and not the default.
    Pause::Run(*find<Outcome>("Pre"), [&done] { ++done; });
    RunSeconds(0.55);
    EXPECT_EQ(done, 2);

    // Without a final action nothing waits.
    Pause::Run(*find<Outcome>("Bare"), nullptr);
    // Zero also shows that the two earlier waits left no tween behind.
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
}

TEST(EventGraphFaults, AnUnknownKindOrALinkToTheWrongNodeIsReportedAndLeftEmpty) {
    // Clears the resources when the test ends, including when a failed ASSERT returns early. This
    // test has no fixture to do it.
    struct Forget {
        ~Forget() { Engine::Resources::Clear(); }
    } forget;
    // Must exist before the content root is set, or messages written while loading would be
    // missed.
    Engine::LogCapture log;
    Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/event_graph_faults");
    auto* broken = dynamic_cast<Event*>(Engine::Resources::Assets().Find("Broken"));
    ASSERT_NE(broken, nullptr);
    // A link that fails keeps its slot as null instead of being dropped, so the good outcome stays
    // at index 2 and code walking this list can meet nulls.
    EXPECT_EQ(broken->Outcomes(),
              (std::vector<Outcome*>{nullptr, nullptr,
                                     dynamic_cast<Outcome*>(Engine::Resources::Assets().Find("Fine"))}));
    EXPECT_EQ(Engine::Resources::Assets().Find("Unknown"), nullptr);
    // Fatal, because the checks below index these three lines. The unknown kind comes first, then
    // the two bad links in list order: one id that exists with the wrong type and one that does
    // not exist.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].find("unknown asset type 'OutcomeOfAKindNobodyBuilt'"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("outcomes[0]: asset 'NotAnOutcome' is a Gameplay.Events.Event"),
              std::string::npos);
    EXPECT_NE(log.Lines()[2].find("outcomes[1]: no asset with id 'NoSuchOutcome'"), std::string::npos);
}

}  // namespace
