/*
 * Builds a small playable level around the character scene and lets tests run outcomes in it.
 * Stage creates the characters and target points, starts the scene, then wraps them in a stub
 * level whose service goes into the locator, where outcomes look for it. After that, Make prepares
 * an outcome and Run executes it, while a handler on the shared reaction event records when and
 * how often it finished. The stub classes answer the level interfaces with fixed or empty values.
 */
#include "OutcomeStage.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/services/levels/ILevelControl.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/utilities/EntityProvider.h"
#include "game/TextOutput.h"
#include "game/actors/Actor.h"
#include "game/characters/SpecificCharacter.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/characters/control/TargetPoint.h"
#include "game/characters/states/EntertainmentState.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MoveToWeddingState.h"
#include "game/characters/states/MovingState.h"
#include "game/characters/states/RoamingState.h"
#include "game/levels/ILevelComponent.h"
#include "game/levels/PointProvider.h"
#include "game/occasions/IOccasion.h"
#include "game/outcomes/Outcome.h"
#include "support/AuthoredFields.h"
#include "support/FakeFields.h"

namespace Testing {

using Gameplay::Characters::Control::TargetPointType;

namespace {

// Gives outcomes the target points and actors. Both stay empty until Stage fills them in.
class StageLayout final : public Gameplay::Levels::ILevelComponent {
  public:
    Gameplay::Levels::IPointProvider* PointProvider() const override { return points; }
    // Borrowed: the component belongs to the scene's "Layout" object.
    Gameplay::Levels::PointProvider* points = nullptr;
    Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor> actors;

  protected:
    const Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor>& actorTable() const override {
        return actors;
    }
};

class StageLevelControl final : public Quillon::Services::Levels::ILevelControl {
  public:
    void Add() override {}
    void Remove() override {}
};

// An occasion without state: happiness is fixed at 5, there is no popup opener, and added events
// are dropped.
class StageOccasion final : public Gameplay::Occasions::IOccasion {
  public:
    int CurrentHappiness() const override { return 5; }
    Gameplay::Outcomes::IOutcomeSummaryPopupOpener* OutcomeSummaryPopupOpener() const override {
        return nullptr;
    }
    void AddPossibleEvents(const std::vector<Gameplay::Events::Event*>&) override {}
};

// One static instance serves all tests, so the reference handed to Execute stays valid even if an
// outcome uses it after Run returns.
StageOccasion& occasion() {
    static StageOccasion stageOccasion;
    return stageOccasion;
}

// Every point of the stage: where characters appear, the centre, and the spots around the lawn.
const std::vector<std::pair<TargetPointType, glm::vec3>>& layout() {
    // Both Stage and PointAt read this table, so the points placed in the scene and the positions
    // tests compare with cannot drift apart.
    static const std::vector<std::pair<TargetPointType, glm::vec3>> points = {
        {TargetPointType::CharacterSpawningPoint, {0.0f, 0.0f, -14.0f}},
        {TargetPointType::Center, {0.0f, 0.0f, 2.0f}},
        {TargetPointType::StrangerPoint, {9.0f, 0.0f, -8.0f}},
        {TargetPointType::EntertainmentGuyPoint, {-8.0f, 0.0f, 5.0f}},
        {TargetPointType::DoorPosition, {-6.0f, 0.0f, 10.0f}},
        {TargetPointType::GroomStandingPoint, {1.0f, 0.0f, 8.0f}},
        {TargetPointType::BrideStandingPoint, {-1.0f, 0.0f, 8.0f}},
        {TargetPointType::HostCarPoint, {10.0f, 0.0f, 0.0f}},
        {TargetPointType::InitialGuest, {3.0f, 0.0f, -2.0f}},
    };
    return points;
}

}  // namespace

class StageLevel final : public Quillon::Services::Levels::LevelBase {
  public:
    StageLevel(const Quillon::Services::IServiceLocator& locator,
               Gameplay::Characters::Control::ICharacterControl& control)
        : LevelBase(locator), m_control(control) {}

    std::string OccasionName() const override { return "Stage"; }
    const Gameplay::Occasions::ICompletionPreviewData* CompletionPreviewData() const override {
        return nullptr;
    }
    Gameplay::Levels::OccasionType OccasionType() const override {
        return Gameplay::Levels::OccasionType::Wedding;
    }
    Gameplay::Levels::ILevelComponent* LevelComponent() const override {
        // The interface wants a mutable pointer from a const method. Casting const away is defined
        // here because Stage creates the level as a non-const object.
        return const_cast<StageLayout*>(&layout);
    }
    Gameplay::Characters::Control::ICharacterControl* CharacterControl() const override { return &m_control; }
    Gameplay::Levels::ILevelCompletionData* LevelCompletionData() const override { return nullptr; }
    void SetActive(bool) override {}
    void OnLoad(Gameplay::UserInterface::EventCounterDisplay*,
                const Gameplay::Occasions::OccasionData&) override {}
    void OnStart(Quillon::Services::UserInterface::IPopupService*) override {}
    void OnContinue() override {}

    // Public so that Stage can set its points and actors after construction.
    StageLayout layout;

  private:
    Gameplay::Characters::Control::ICharacterControl& m_control;
};

// Hands out the same level whatever occasion is asked for. It holds a reference, so the level has
// to outlive it; the header declares the level first, which destroys it last.
class StageLevelService final : public Quillon::Services::Levels::ILevelService {
  public:
    explicit StageLevelService(StageLevel& level) : m_level(level) {}
    int CurrentLevel() const override { return 1; }
    Quillon::Services::Levels::ILevelControl& LevelControl() override { return m_control; }
    Quillon::Services::Levels::LevelBase* ActiveLevelEntity() const override { return &m_level; }
    void ResetLevel() override {}
    Quillon::Services::Levels::LevelBase* ShowLevel(Gameplay::Occasions::OccasionData&) override {
        return &m_level;
    }

  private:
    StageLevel& m_level;
    StageLevelControl m_control;
};

// The reaction event is static, so this handler hears any outcome that finishes, not just the one
// last run. Tests that overlap two outcomes could not tell their finishes apart.
OutcomeStage::OutcomeStage() {
    m_reactionToken = Gameplay::Outcomes::Outcome::OnReaction.Add(
        [this](const Gameplay::Characters::Reactions::CharacterReactionData&) {
            ++finishes;
            // Overwritten by each reaction, so after several it holds the time of the latest.
            finished = Engine::Time::time() - m_runStarted;
        });
}

// The handler captures this, and the event outlives the stage; without the removal a later test's
// reaction would call into a destroyed object.
OutcomeStage::~OutcomeStage() {
    Gameplay::Outcomes::Outcome::OnReaction.Remove(m_reactionToken);
}

// Created on first use and reused afterwards, so actors made one by one share a parent.
Engine::GameObject& OutcomeStage::ActorsRoot() {
    if (!m_actorsRoot) m_actorsRoot = &scene->CreateRoot("Actors");
    return *m_actorsRoot;
}

// Stores a borrowed pointer. Call it before Stage, which is where the actors are initialised and
// handed to the level.
void OutcomeStage::AddActor(Gameplay::Actors::Actor& actor) {
    m_actors.push_back(&actor);
}

// Order matters here: characters are built and points placed before Start, and the level is
// assembled from the results afterwards.
void OutcomeStage::Stage(const std::vector<Named>& named, int guests, const std::vector<Point>& missing) {
    Build(named, guests);
    Engine::GameObject& layoutRoot = scene->CreateRoot("Layout");
    m_points = &layoutRoot.AddComponent<Gameplay::Levels::PointProvider>();
    for (const auto& [type, position] : layout()) {
        // A left-out type gets no object in the scene, though PointAt still returns its table
        // position.
        if (std::find(missing.begin(), missing.end(), type) != missing.end()) continue;
        Engine::GameObject& object = layoutRoot.CreateChild(Gameplay::Characters::Control::ToString(type));
        object.transform().SetPosition(position);
        auto& point = object.AddComponent<Gameplay::Characters::Control::TargetPoint>();
        // The type goes in through the same field reading that authored content uses, as the
        // enum's integer value.
        FakeFields fields;
        fields.values["TargetPointType"] = static_cast<int>(type);
        point.Fields(fields);
    }
    Start();
    // Each body in a material of its own, as the shipped ones are, so a texture put on it shows.
    for (Gameplay::Characters::SpecificCharacter* character : holder->SpecificCharacters())
        if (Engine::MeshRenderer* body = character->VisualRenderer())
            body->SetSharedMaterial(&m_bodyMaterial);
    m_level = std::make_unique<StageLevel>(locator, *control);
    m_level->layout.points = m_points;
    m_level->layout.actors = Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor>(m_actors);
    // Actors receive the locator before this level service is registered in it, so their Init
    // cannot obtain this service.
    for (Gameplay::Actors::Actor* actor : m_actors) actor->Init(locator);
    m_levelService = std::make_unique<StageLevelService>(*m_level);
    // The locator is given a raw pointer; m_levelService keeps the ownership.
    locator.RegisterSingle<Quillon::Services::Levels::ILevelService>(m_levelService.get());
}

// Reads the fields, lets the outcome finish loading, then connects it to the services. References
// in the JSON resolve through assets, which the test has to fill beforehand.
void OutcomeStage::prepare(Gameplay::Outcomes::Outcome& outcome, const std::string& json) {
    ReadAuthored(outcome, json, assets);
    outcome.OnAfterLoad();
    // Lives only until this function returns, so the outcome must not hold on to it.
    Gameplay::TextOutput title;
    outcome.Init(locator, title);
}

// Clears the old result and sets the start time before Execute, because an outcome may finish
// inside that call and the handler needs both. With the order reversed, such a finish would be
// wiped out again.
void OutcomeStage::Run(Gameplay::Outcomes::Outcome& outcome) {
    finished.reset();
    finishes = 0;
    m_runStarted = Engine::Time::time();
    // The final action passed in does nothing; tests learn of the finish through the reaction
    // event.
    outcome.Execute(occasion(), [] {});
}

// Tweens go first, so that none still running moves or calls back into what is being reset. The
// finish record is left alone, which lets a test check afterwards that nothing finished.
void OutcomeStage::ResetLevel() {
    Engine::Tweens::KillAll();
    for (Gameplay::Actors::Actor* actor : m_actors) actor->OnReset();
    allocator->Reset();
}

// Reads the table, not the scene. A type that is not in the table gives the origin.
glm::vec3 OutcomeStage::PointAt(Point type) const {
    for (const auto& [pointType, position] : layout())
        if (pointType == type) return position;
    return glm::vec3(0.0f);
}

// Ignores height: (0, 1, 0) and (3, 5, 4) are 5 apart.
float OutcomeStage::FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Searches the holder, so it also finds a character who has not been spawned yet. Gives null for a
// type the stage was built without.
Gameplay::Characters::SpecificCharacter* OutcomeStage::Character(
    Gameplay::Characters::CharacterType type) const {
    for (auto* character : holder->SpecificCharacters())
        if (character->CharacterType() == type) return character;
    return nullptr;
}

// Searches the allocator instead, so it is true just for those spawned and not yet sent off.
bool OutcomeStage::Present(Gameplay::Characters::CharacterType type) const {
    for (auto* character : allocator->SpecificCharacters())
        if (character->CharacterType() == type) return true;
    return false;
}

// Turns a state into a short word that reads well in a failed expectation. Visibility is asked
// first, so an inactive character is "hidden" whatever state it was left in.
std::string OutcomeStage::StateOf(const Gameplay::Characters::CharacterBase& character) const {
    using namespace Gameplay::Characters;
    if (!character.gameObject().ActiveSelf()) return "hidden";
    const std::type_info* state = character.CurrentStateType();
    if (!state) return "none";
    // typeid compares exact types: a class derived from one of these states would not match and
    // would fall through to its raw type name.
    if (*state == typeid(FreezeState)) return "frozen";
    if (*state == typeid(IdleState)) return "idle";
    if (*state == typeid(MovingState)) return "walking";
    if (*state == typeid(RoamingState)) return "roaming";
    if (*state == typeid(MoveToWeddingState)) return "walking in";
    if (*state == typeid(FightState)) return "fighting";
    if (*state == typeid(EntertainmentState)) return "performing";
    return state->name();
}

}  // namespace Testing
