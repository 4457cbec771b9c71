// The authored limits of the shipped content: the game does not check them while it plays, so they are
// held here, against the content folder the executable ships with.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "game/actors/FlowerVase.h"
#include "game/actors/LocationActor.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/actors/simple_spawning/LevelEntitySpawner.h"
#include "game/actors/simple_spawning/SpawningEntityBase.h"
#include "game/characters/NameProvider.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/levels/LevelComponent.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelDataConfig.h"
#include "game/occasions/CommonOccasionDataConfig.h"
#include "game/outcomes/Outcome.h"
#include "game/outcomes/OutcomeExpectation.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "game/outcomes/spawning/LocationSpawningOutcome.h"
#include "game/outcomes/spawning/MultiplyVisualDataSpawningOutcome.h"
#include "game/outcomes/spawning/SpawnSpecificAndFightTarget.h"
#include "game/outcomes/spawning/SpecificCharacterSpawningOutcomeBase.h"
#include "game/outcomes/spawning/StrangerOutcome.h"
#include "game/outcomes/spawning/VisibleOutcome.h"
#include "game/outcomes/spawning/VisualDataSpawningOutcome.h"

namespace {

using Gameplay::Events::Event;
using Gameplay::Events::EventStats;
using Gameplay::Levels::LevelData;
using Gameplay::Outcomes::Outcome;
using Stage = EventStats::EventStage;

// The event popup of the scene holds this many answer buttons; an answer beyond them gets none.
constexpr std::size_t kEventPopupButtons = 4;
// Random draws by the event's 1-based number: up to 17 from the preparation pool, then up to 44 from the
// celebration pool; past 44 there is no pool at all.
constexpr int kPreparationLast = 17;
constexpr int kCelebrationLast = 44;

// Every event and outcome node reachable from the event pool, with how each outcome is used.
struct Graph {
    std::vector<Event*> events;  // listed first, in list order, then the others as reached
    std::set<const Event*> listed;
    std::set<const Event*> unlocked;
    std::set<const Outcome*> answers;
    std::set<const Outcome*> followUps;
    std::set<const Outcome*> preEvents;
    std::vector<Outcome*> outcomes;
    std::vector<std::string> cycles;
    std::vector<std::string> nullLinks;
};

class GraphWalk {
  public:
    explicit GraphWalk(Graph& graph) : m_graph(graph) {}

    void visit(Event* event, const std::string& from) {
        if (!event) {
            m_graph.nullLinks.push_back(from);
            return;
        }
        if (enter(event, event->Id())) return;
        if (Outcome* pre = event->PreEvent()) {
            m_graph.preEvents.insert(pre);
            visit(pre, event->Id() + " pre-event");
        }
        for (Outcome* answer : event->Outcomes()) {
            if (answer) m_graph.answers.insert(answer);
            visit(answer, event->Id() + " answer");
        }
        leave(event);
    }

    void visit(Outcome* outcome, const std::string& from) {
        if (!outcome) {
            m_graph.nullLinks.push_back(from);
            return;
        }
        if (enter(outcome, outcome->Id())) return;
        for (Event* event : outcome->PossibleEvents()) {
            if (event) m_graph.unlocked.insert(event);
            visit(event, outcome->Id() + " unlock");
        }
        for (Outcome* followUp : outcome->OutcomeProbabilities()) {
            // An outcome among its own follow-ups is the one loop the graph may hold.
            if (followUp == outcome) continue;
            if (followUp) m_graph.followUps.insert(followUp);
            visit(followUp, outcome->Id() + " follow-up");
        }
        leave(outcome);
    }

  private:
    // True when the node needs no further walk: done before, or already on the path (a cycle).
    bool enter(const Engine::Asset* node, const std::string& id) {
        if (m_done.count(node)) return true;
        auto onPath = std::find(m_path.begin(), m_path.end(), node);
        if (onPath != m_path.end()) {
            std::string cycle;
            for (auto it = onPath; it != m_path.end(); ++it) cycle += (*it)->Id() + " -> ";
            m_graph.cycles.push_back(cycle + id);
            return true;
        }
        m_path.push_back(node);
        return false;
    }
    void leave(Event* event) {
        finish(event);
        if (std::find(m_graph.events.begin(), m_graph.events.end(), event) == m_graph.events.end())
            m_graph.events.push_back(event);
    }
    void leave(Outcome* outcome) {
        finish(outcome);
        m_graph.outcomes.push_back(outcome);
    }
    void finish(const Engine::Asset* node) {
        m_path.pop_back();
        m_done.insert(node);
    }

    Graph& m_graph;
    std::vector<const Engine::Asset*> m_path;
    std::set<const Engine::Asset*> m_done;
};

class ShippedContent : public ::testing::Test {
  protected:
    ShippedContent() {
        Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
        root = Engine::Resources::Load<Quillon::Services::StaticData::GameStaticDataService>(
            "GameStaticDataService");
        if (root && root->GamePlay()) {
            pool = root->GamePlay()->EventPool();
            table = root->GamePlay()->LevelDataConfig();
        }
        if (pool) {
            for (Event* event : pool->EventProvider().Events()) graph.listed.insert(event);
            GraphWalk walk(graph);
            for (Event* event : pool->EventProvider().Events()) walk.visit(event, "the event list");
        }
        // Every level of the content, whether or not the table names it, and the table's own entries.
        levels = Engine::Resources::Assets().FindAssetsOfType<LevelData>();
    }
    ~ShippedContent() override { Engine::Resources::Clear(); }

    void SetUp() override {
        ASSERT_NE(root, nullptr);
        ASSERT_NE(pool, nullptr);
        ASSERT_NE(table, nullptr);
        ASSERT_FALSE(levels.empty());
        ASSERT_FALSE(pool->EventProvider().Events().empty());
    }

    int listedCount(EventStats::EventType type) const {
        int n = 0;
        for (const Event* e : pool->EventProvider().Events())
            if (e && e->Stats().Type() == type) ++n;
        return n;
    }
    // The core events in the order the level serves them.
    std::vector<const Event*> coreEvents() const {
        std::vector<const Event*> core;
        for (const Event* e : pool->EventProvider().Events())
            if (e && e->Stats().Type() == EventStats::EventType::Core) core.push_back(e);
        return core;
    }
    int stagePool(Stage stage) const {
        int n = 0;
        for (const Event* e : pool->EventProvider().Events())
            if (e && e->Stats().Type() != EventStats::EventType::Core && e->Stats().Stage() == stage) ++n;
        return n;
    }

    Engine::LogCapture log;
    Quillon::Services::StaticData::GameStaticDataService* root = nullptr;
    Gameplay::Events::EventPool* pool = nullptr;
    Gameplay::Levels::LevelDataConfig* table = nullptr;
    std::vector<LevelData*> levels;
    Graph graph;
};

TEST_F(ShippedContent, LoadsWithNothingLoggedAndEveryTextReadsWithTheNamesOfALevel) {
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
    EXPECT_TRUE(graph.nullLinks.empty()) << graph.nullLinks.front();

    ASSERT_NE(root->GamePlay()->NameProvider(), nullptr);
    root->GamePlay()->NameProvider()->Generate();
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    auto readable = [&placeholder](const std::string& text, const std::string& where) {
        EXPECT_FALSE(text.empty()) << where;
        EXPECT_FALSE(std::regex_search(text, placeholder)) << where << ": " << text;
    };
    for (const Event* event : graph.events) {
        readable(event->Title().Get(), event->Id() + " title");
        readable(event->Text().Get(), event->Id() + " text");
    }
    for (const Outcome* outcome : graph.outcomes) {
        if (graph.answers.count(outcome)) readable(outcome->Answer().Get(), outcome->Id() + " answer");
        // A follow-up that is drawn always shows its summary.
        if (outcome->NeedSummary() || graph.followUps.count(outcome))
            readable(outcome->Summary().Get(), outcome->Id() + " summary");
        if (outcome->NeedCustomButtonText())
            readable(outcome->CustomButtonText().Get(), outcome->Id() + " button");
    }

    const auto* wedding =
        root->GamePlay()->CommonOccasionConfig()->GetData(Gameplay::Levels::OccasionType::Wedding);
    readable(wedding->Name().Get(), "occasion name");
    readable(wedding->WelcomeText().Get(), "welcome text");
    readable(wedding->SummaryText().Get(), "summary text");
    EXPECT_NE(wedding->HappinessIcon(), nullptr);
    EXPECT_NE(wedding->CompletionPreviewIcon(), nullptr);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(ShippedContent, EveryLevelFindsACoreEventForEachOfItsPlacements) {
    const int coreEvents = listedCount(EventStats::EventType::Core);
    for (const LevelData* level : levels) {
        const auto& data = level->OccasionData();
        std::set<int> placements;
        for (int p : data.CoreEventsPlacement()) {
            EXPECT_GE(p, 0) << level->Id();
            EXPECT_LT(p, data.EventAmount()) << level->Id() << " places a core event it never reaches";
            EXPECT_TRUE(placements.insert(p).second) << level->Id() << " places two core events at " << p;
        }
        EXPECT_LE(static_cast<int>(placements.size()), coreEvents) << level->Id();
        EXPECT_GT(data.HappinessConfiguration().MaxHappinessLevel, 0) << level->Id();
        EXPECT_GT(data.EventAmount(), 0) << level->Id();
    }
    // The table plays from its first level on, and every level asset is in it.
    std::set<const LevelData*> inTable;
    for (int n = 1; n <= static_cast<int>(levels.size()); ++n) inTable.insert(table->GetData(n));
    EXPECT_EQ(inTable, std::set<const LevelData*>(levels.begin(), levels.end()));
}

TEST_F(ShippedContent, EveryRandomDrawOfEveryLevelFindsAnEventInItsStagePool) {
    // Each position that no core placement takes may fall to a random draw (unlocked events only ever
    // take such a position themselves), and each draw removes one event from its pool.
    for (const LevelData* level : levels) {
        const auto& data = level->OccasionData();
        const std::set<int> placements(data.CoreEventsPlacement().begin(), data.CoreEventsPlacement().end());
        std::map<Stage, int> draws;
        for (int position = 0; position < data.EventAmount(); ++position) {
            if (placements.count(position)) continue;
            const int number = position + 1;
            EXPECT_LE(number, kCelebrationLast) << level->Id() << " draws event " << number;
            ++draws[number <= kPreparationLast ? Stage::Preperation : Stage::Celebration];
        }
        EXPECT_LE(draws[Stage::Preperation], stagePool(Stage::Preperation)) << level->Id();
        EXPECT_LE(draws[Stage::Celebration], stagePool(Stage::Celebration)) << level->Id();
    }
}

TEST_F(ShippedContent, NoFollowUpOrUnlockLeadsBackToWhereItCameFrom) {
    EXPECT_TRUE(graph.cycles.empty()) << graph.cycles.front();
    // The debug list, when used, holds only events whose outcomes start-up prepares.
    for (const Event* event : pool->DebugEvents()) {
        EXPECT_TRUE(std::find(graph.events.begin(), graph.events.end(), event) != graph.events.end())
            << (event ? event->Id() : "null") << " is in the debug list but not reachable";
    }
}

TEST_F(ShippedContent, EveryEventCanBePlayedAndFitsTheEventPopup) {
    for (const Event* event : graph.events) {
        EXPECT_TRUE(event->HasOutcomes() || event->PreEvent()) << event->Id() << " has nothing to play";
        EXPECT_LE(event->Outcomes().size(), kEventPopupButtons) << event->Id();

        const bool core = event->Stats().Type() == EventStats::EventType::Core;
        // A listed random event, or one unlocked into the pools, must belong to a stage or it is dropped.
        if (graph.listed.count(event) && !core) {
            EXPECT_NE(event->Stats().Stage(), Stage::None) << event->Id() << " joins no stage pool";
        }
        if (graph.unlocked.count(event) && event->TriggerAfterTimer < 0) {
            EXPECT_NE(event->Stats().Stage(), Stage::None) << event->Id() << " is unlocked into no pool";
        }
    }
    for (const Outcome* outcome : graph.outcomes) EXPECT_GE(outcome->ChanceWeight(), 0) << outcome->Id();
    for (const Event* event : graph.events) EXPECT_GE(event->ChanceWeight(), 0) << event->Id();
}

// The positions (0-based) at which a level may serve an event: a core event at its placement or later,
// a stage event at the free positions its stage covers, an event on a countdown anywhere.
std::vector<int> ServingPositions(const Event& event, int coreIndex, const std::vector<int>& placements,
                                  int amount) {
    const std::set<int> taken(placements.begin(), placements.end());
    std::vector<int> positions;
    for (int position = 0; position < amount; ++position) {
        const int number = position + 1;
        if (coreIndex >= 0) {
            if (coreIndex < static_cast<int>(placements.size()) &&
                position >= placements[static_cast<std::size_t>(coreIndex)])
                positions.push_back(position);
        } else if (event.TriggerAfterTimer >= 0) {
            positions.push_back(position);
        } else if (!taken.count(position)) {
            const Stage stage = number <= kPreparationLast ? Stage::Preperation : Stage::Celebration;
            if (number <= kCelebrationLast && event.Stats().Stage() == stage) positions.push_back(position);
        }
    }
    return positions;
}

// Every outcome that can run as part of one event: its pre-event, its answers and their follow-ups.
void CollectOutcomes(const Outcome* outcome, std::set<const Outcome*>& into) {
    if (!outcome || !into.insert(outcome).second) return;
    for (const Outcome* followUp : outcome->OutcomeProbabilities()) CollectOutcomes(followUp, into);
}

TEST_F(ShippedContent, EveryLevelReadsAsADayInOrder) {
    // Preparation first, then the ceremony (the first two core events: the bride arrives, the vows), then
    // the party, whose random draws come after the vows and between the remaining core moments.
    for (const LevelData* level : levels) {
        const auto& data = level->OccasionData();
        std::vector<int> placements(data.CoreEventsPlacement().begin(), data.CoreEventsPlacement().end());
        std::sort(placements.begin(), placements.end());
        ASSERT_GE(placements.size(), 2u) << level->Id() << " has no ceremony";
        const std::set<int> taken(placements.begin(), placements.end());
        for (int position = 0; position < data.EventAmount(); ++position) {
            if (taken.count(position)) continue;
            if (position + 1 <= kPreparationLast) {
                EXPECT_LT(position, placements.front())
                    << level->Id() << " draws a preparation event as event " << position + 1
                    << ", after the ceremony has begun";
            } else {
                EXPECT_GT(position, placements[1])
                    << level->Id() << " draws a party event as event " << position + 1 << ", before the vows";
            }
        }
    }
}

TEST_F(ShippedContent, NoEventOnACountdownCanTakeTheLastCorePlacement) {
    // A countdown event that is ready at a core placement is served there and pushes the core event to a
    // later position; a free position before the last placement absorbs the push, otherwise the level's
    // last core event is never served. Every countdown that can be waiting at once needs its own free
    // position, so each is held to that many.
    const std::vector<const Event*> core = coreEvents();
    struct Countdown {
        const Event* from;
        const Event* unlocked;
    };
    std::vector<Countdown> countdowns;
    for (const Event* event : graph.events) {
        std::set<const Outcome*> outcomes;
        CollectOutcomes(event->PreEvent(), outcomes);
        for (const Outcome* answer : event->Outcomes()) CollectOutcomes(answer, outcomes);
        for (const Outcome* outcome : outcomes)
            for (const Event* unlocked : outcome->PossibleEvents())
                if (unlocked && unlocked->TriggerAfterTimer >= 0) countdowns.push_back({event, unlocked});
    }
    const int waitingAtOnce = static_cast<int>(countdowns.size());

    for (const LevelData* level : levels) {
        const auto& data = level->OccasionData();
        std::vector<int> placements(data.CoreEventsPlacement().begin(), data.CoreEventsPlacement().end());
        std::sort(placements.begin(), placements.end());
        if (placements.empty()) continue;
        const int last = placements.back();
        const std::set<int> taken(placements.begin(), placements.end());
        for (const Countdown& countdown : countdowns) {
            const auto it = std::find(core.begin(), core.end(), countdown.from);
            const int coreIndex = it == core.end() ? -1 : static_cast<int>(it - core.begin());
            for (int served : ServingPositions(*countdown.from, coreIndex, placements, data.EventAmount())) {
                const int ready = served + 1 + countdown.unlocked->TriggerAfterTimer;
                if (ready > last) continue;
                int free = 0;
                for (int position = ready; position < last; ++position) free += taken.count(position) ? 0 : 1;
                EXPECT_GE(free, waitingAtOnce)
                    << level->Id() << ": " << countdown.unlocked->Id() << ", unlocked by "
                    << countdown.from->Id() << " as event " << served + 1 << ", is ready as event "
                    << ready + 1 << " and can push the last core event out of the level";
            }
        }
    }
}

// True when choosing the outcome shows the player something: a summary, a price, a reaction, or a
// follow-up that does.
bool GivesFeedback(const Outcome& outcome) {
    if (outcome.NeedSummary()) return true;
    const auto& resources = outcome.Resources();
    int budget = 0;
    if (outcome.ShowMoneyOnStart() &&
        resources.TryGetValue(Quillon::Services::Collectables::eResource::EventBudget, budget) && budget < 0)
        return true;
    const auto& reaction = outcome.CharacterReactionData();
    int guests = 0;
    const bool someReact = reaction.TryGetFixedAmount(guests) ? guests > 0 : reaction.GetRatio() > 0;
    if (reaction.ReactionType() != Gameplay::Characters::Reactions::ReactionType::None && someReact)
        return true;
    if (outcome.NeedSpecificCharacterReaction() && outcome.SpecificCharacterReactions().Count() > 0)
        return true;
    const auto& followUps = outcome.OutcomeProbabilities();
    return !followUps.empty() && std::all_of(followUps.begin(), followUps.end(), [&](const Outcome* f) {
        return f && (f == &outcome || GivesFeedback(*f));
    });
}

TEST_F(ShippedContent, EveryAnswerShowsThePlayerSomething) {
    for (const Outcome* answer : graph.answers) EXPECT_TRUE(GivesFeedback(*answer)) << answer->Id();
}

TEST_F(ShippedContent, SomeOutcomeShowsItsSummaryBeforeItsScene) {
    EXPECT_TRUE(std::any_of(graph.outcomes.begin(), graph.outcomes.end(), [](const Outcome* outcome) {
        return outcome->ShowSummaryBeforeImplementation() && outcome->NeedSummary();
    }));
}

// What a venue outcome dresses must stand in the wedding level of the shipped scene, and each look must
// fill every material slot of its mesh: a missing actor or item stages nothing, and a slot without a
// material draws nothing.
class ShippedVenue {
  public:
    ShippedVenue() {
        loaded = Engine::SceneLoader::LoadMain(scene);
        // The scene is not started: its tables are gathered here as starting it would.
        for (auto* actor : scene.FindObjectsOfType<Gameplay::Actors::Actor>(true)) actor->OnValidate();
        for (auto* level : scene.FindObjectsOfType<Gameplay::Levels::LevelComponent>(true))
            level->OnValidate();
        for (auto* level : scene.FindObjectsOfType<Gameplay::Levels::LevelComponent>(true))
            if (level->OccasionType() == Gameplay::Levels::OccasionType::Wedding)
                for (Gameplay::Actors::Actor* actor : level->Actors()) {
                    if (auto* found = dynamic_cast<Gameplay::Actors::LocationActor*>(actor)) location = found;
                    if (auto* found = dynamic_cast<Gameplay::Actors::VisibleEntityHolder*>(actor))
                        holder = found;
                    if (auto* found =
                            dynamic_cast<Gameplay::Actors::SimpleSpawning::LevelEntitySpawner*>(actor))
                        spawner = found;
                }
        if (holder) holder->Init(locator);
    }

    // The problems of one look for a mesh with `extraSlots` more material slots than sub-meshes.
    static std::string lookProblem(Engine::Mesh* mesh, const std::vector<Engine::Material*>& materials,
                                   int extraSlots = 0) {
        if (!mesh) return "no mesh";
        if (std::count(materials.begin(), materials.end(), nullptr)) return "a missing material";
        const int slots = mesh->subMeshCount() + extraSlots;
        if (static_cast<int>(materials.size()) != slots)
            return std::to_string(materials.size()) + " materials for " + std::to_string(slots) + " slots";
        return "";
    }

    // Every problem of dressing the level's decor items of `type` in `look`.
    std::vector<std::string> decorProblems(Gameplay::Outcomes::Spawning::SpawningType type,
                                           const Gameplay::VisualData& look) const {
        std::vector<std::string> problems;
        int items = 0;
        for (auto* item : spawner ? spawner->SpawningEntities() : decltype(spawner->SpawningEntities()){}) {
            if (!item || item->SpawningType() != type) continue;
            ++items;
            const bool vases =
                !item->gameObject().GetComponentsInChildren<Gameplay::FlowerVase>(true).empty();
            std::string problem = lookProblem(look.Mesh(), look.Materials(), vases ? 1 : 0);
            if (!problem.empty()) problems.push_back(item->gameObject().Name() + ": " + problem);
        }
        if (items == 0) problems.push_back("no decor item of type " + ToString(type));
        return problems;
    }

    Engine::Scene scene;
    bool loaded = false;
    Quillon::Services::ServiceLocator locator;
    Gameplay::Actors::LocationActor* location = nullptr;
    Gameplay::Actors::VisibleEntityHolder* holder = nullptr;
    Gameplay::Actors::SimpleSpawning::LevelEntitySpawner* spawner = nullptr;
};

TEST_F(ShippedContent, EveryVenueOutcomeFindsWhatItDressesInTheSceneAndItsLooksFillTheirMeshes) {
    ShippedVenue venue;
    ASSERT_TRUE(venue.loaded);
    std::vector<std::string> problems;
    auto note = [&problems](const Outcome& outcome, const std::string& problem) {
        if (!problem.empty()) problems.push_back(outcome.Id() + ": " + problem);
    };
    int dressed = 0;
    for (const Outcome* outcome : graph.outcomes) {
        using namespace Gameplay::Outcomes::Spawning;
        if (auto* build = dynamic_cast<const LocationSpawningOutcome*>(outcome)) {
            ++dressed;
            if (!venue.location) note(*build, "no location in the wedding level");
            if (!build->GroundMaterial()) note(*build, "no ground material");
            if (!build->PodiumMaterial()) note(*build, "no podium material");
            note(*build, ShippedVenue::lookProblem(build->WallData().Mesh(), build->WallData().Materials()));
            if (build->NeedCarpet())
                note(*build,
                     ShippedVenue::lookProblem(build->CarpetData().Mesh(), build->CarpetData().Materials()));
        } else if (auto* single = dynamic_cast<const VisualDataSpawningOutcome*>(outcome)) {
            ++dressed;
            for (const std::string& problem :
                 venue.decorProblems(single->SpawningType(), single->VisualData()))
                note(*single, problem);
        } else if (auto* several = dynamic_cast<const MultiplyVisualDataSpawningOutcome*>(outcome)) {
            ++dressed;
            if (several->Dictionary().Keys().empty()) note(*several, "no look at all");
            for (const auto& [type, look] : several->Dictionary())
                for (const std::string& problem : venue.decorProblems(type, look)) note(*several, problem);
        } else if (auto* item = dynamic_cast<const VisibleOutcome*>(outcome)) {
            ++dressed;
            Gameplay::Actors::VisibleEntity* entity = nullptr;
            if (!venue.holder || !venue.holder->TryGetEntity(item->Type(), entity))
                note(*item, "no venue item of type " + ToString(item->Type()));
        }
    }
    EXPECT_GT(dressed, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

TEST_F(ShippedContent, EveryOutcomeKindPlaysSomewhereInTheWedding) {
    std::set<std::string> used;
    for (const Outcome* outcome : graph.outcomes) used.insert(Engine::ShortTypeName(typeid(*outcome)));
    const char* kinds[] = {"OutcomeWithoutAnimation",
                           "GuestSpawningOutcome",
                           "PhotographerSelectionOutcome",
                           "PriestSelectionOutcome",
                           "SpecificCharacterSpawningOutcome",
                           "SpawnSpecificAndFightTarget",
                           "SpawnSpecificAndWaitNearDoor",
                           "EntertainmentGuySpawningOutcome",
                           "StrangerOutcome",
                           "ForcingToLeaveAssignedGuestOutcome",
                           "VisualizingCharacterEffectOutcome",
                           "VehicleArrivingOutcome",
                           "NewlywedsArrivingOutcome",
                           "BrideDressOutcome",
                           "ExFightOutcome",
                           "LocationSpawningOutcome",
                           "VisualDataSpawningOutcome",
                           "MultiplyVisualDataSpawningOutcome",
                           "VisibleOutcome"};
    for (const char* kind : kinds) EXPECT_EQ(used.count(kind), 1u) << "no shipped node plays " << kind;
}

TEST_F(ShippedContent, EveryCharacterAnOutcomeBringsOrLooksForIsInTheScene) {
    ShippedVenue venue;
    ASSERT_TRUE(venue.loaded);
    auto* holder = venue.scene.FindObjectOfType<Gameplay::Characters::Control::CharacterHolder>(true);
    ASSERT_NE(holder, nullptr);
    holder->SetRefs();
    std::set<Gameplay::Characters::CharacterType> roles;
    for (auto* character : holder->SpecificCharacters()) roles.insert(character->CharacterType());
    std::vector<std::string> problems;
    auto need = [&](const Outcome& outcome, Gameplay::Characters::CharacterType role) {
        if (role != Gameplay::Characters::CharacterType::None && !roles.count(role))
            problems.push_back(outcome.Id() + ": no " + ToString(role) + " in the scene");
    };
    int named = 0;
    for (const Outcome* outcome : graph.outcomes) {
        using namespace Gameplay::Outcomes::Spawning;
        if (auto* bringing = dynamic_cast<const SpecificCharacterSpawningOutcomeBase*>(outcome)) {
            ++named;
            need(*outcome, bringing->Type());
            if (auto* fight = dynamic_cast<const SpawnSpecificAndFightTarget*>(outcome))
                need(*outcome, fight->Target());
        }
        if (auto* stranger = dynamic_cast<const StrangerOutcome*>(outcome)) {
            ++named;
            need(*outcome, stranger->SpawnedCharacter());
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

// What an answer costs in all (its price and any later budget change, as expected over its follow-ups)
// and the happiness it is expected to bring.
struct AnswerValue {
    double cost = 0.0;
    double happiness = 0.0;
};

AnswerValue ValueOf(const Outcome& answer) {
    const auto branches = Gameplay::Outcomes::AnswerBranches(answer);
    return {-Gameplay::Outcomes::ExpectedBudget(branches), Gameplay::Outcomes::ExpectedHappiness(branches)};
}

TEST_F(ShippedContent, NoAnswerIsBeatenOnBothPriceAndExpectedHappinessByAnotherOfItsEvent) {
    // An answer that costs at least as much as another and is expected to please no more (and is worse on
    // one of the two) is one no player should pick: every answer must be worth something.
    constexpr double kSame = 1e-9;
    for (const Event* event : graph.events) {
        const auto& answers = event->Outcomes();
        for (const Outcome* a : answers) {
            for (const Outcome* b : answers) {
                if (!a || !b || a == b) continue;
                const AnswerValue va = ValueOf(*a), vb = ValueOf(*b);
                const bool noDearer = vb.cost <= va.cost + kSame;
                const bool noSadder = vb.happiness >= va.happiness - kSame;
                const bool better = vb.cost < va.cost - kSame || vb.happiness > va.happiness + kSame;
                EXPECT_FALSE(noDearer && noSadder && better)
                    << a->Id() << " (costs " << va.cost << ", happiness " << va.happiness << ") is beaten by "
                    << b->Id() << " (costs " << vb.cost << ", happiness " << vb.happiness << ")";
            }
        }
    }
}

TEST_F(ShippedContent, AnAnswerThatCostsMoreThanItsPriceSaysItIsAGamble) {
    // The button shows the price charged on the press. Money taken later (by the summary, or by a follow-up)
    // is a gamble the player must be warned of by the answer itself.
    const std::regex warning(R"(\?|gamble|risk|chance|luck|maybe|might|\bbet\b|hope)", std::regex::icase);
    for (const Outcome* answer : graph.answers) {
        int budget = 0;
        answer->Resources().TryGetValue(Quillon::Services::Collectables::eResource::EventBudget, budget);
        const int price = answer->ShowMoneyOnStart() && budget < 0 ? -budget : 0;
        for (const auto& branch : Gameplay::Outcomes::AnswerBranches(*answer)) {
            if (branch.budget >= -price) continue;
            EXPECT_TRUE(std::regex_search(answer->Answer().Get(), warning))
                << answer->Id() << " shows a price of " << price << " but can cost " << -branch.budget
                << ", and its text \"" << answer->Answer().Get() << "\" does not warn of it";
            break;
        }
    }
}

TEST_F(ShippedContent, EveryLevelLongEnoughHoldsTheWholeDayWithTheLateNightAfterIt) {
    // The core events are the day's fixed moments (the arrival, the vows, the speeches, the cake, the first
    // dance, the bouquet), served in list order; a level with room for all of them places all of them. The
    // celebration pool is the late night, so its draws come after the last core moment.
    const auto core = coreEvents();
    for (const LevelData* level : levels) {
        const auto& data = level->OccasionData();
        std::vector<int> placements(data.CoreEventsPlacement().begin(), data.CoreEventsPlacement().end());
        std::sort(placements.begin(), placements.end());
        if (data.EventAmount() >= static_cast<int>(core.size())) {
            EXPECT_EQ(placements.size(), core.size())
                << level->Id() << " has room for every core event but serves only the first "
                << placements.size() << ", not " << core.back()->Id();
        }
        if (placements.empty()) continue;
        const std::set<int> taken(placements.begin(), placements.end());
        for (int position = 0; position < data.EventAmount(); ++position) {
            if (taken.count(position) || position + 1 <= kPreparationLast) continue;
            EXPECT_GT(position, placements.back()) << level->Id() << " draws a late-night event as event "
                                                   << position + 1 << ", before its last core event";
        }
    }
}

// True when the answer tells the player what it did on every path: its own summary, the summary of the
// quiet follow-up it draws (a drawn one always shows its own), or a scene of its own kind.
bool TellsWhatItDid(const Outcome& outcome, int depth = 0) {
    if (outcome.NeedSummary()) return true;
    if (!dynamic_cast<const Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation*>(&outcome)) return true;
    const auto& followUps = outcome.OutcomeProbabilities();
    if (followUps.empty() || depth > 8) return false;
    return std::all_of(followUps.begin(), followUps.end(), [&](const Outcome* f) {
        return f && (dynamic_cast<const Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation*>(f) ||
                     TellsWhatItDid(*f, depth + 1));
    });
}

TEST_F(ShippedContent, EveryAnswerTellsThePlayerWhatItDid) {
    // A price alone is not an answer: the player is shown what it bought, in words or on the stage.
    for (const Outcome* answer : graph.answers)
        EXPECT_TRUE(TellsWhatItDid(*answer)) << answer->Id() << " shows neither a summary nor a scene";
}

TEST_F(ShippedContent, EveryEventHasATitleOfItsOwn) {
    // The trace names a served event by its title, and the balance report reads it back.
    std::map<std::string, std::string> byTitle;
    for (const Event* event : graph.events) {
        const auto [at, added] = byTitle.emplace(event->Title().Get(), event->Id());
        EXPECT_TRUE(added) << event->Id() << " and " << at->second << " share the title " << at->first;
    }
}

}  // namespace
