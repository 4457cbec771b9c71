/*
 * Sets up a fixture scene with just enough of a running game around it to play outcomes and time
 * their ends. The constructor loads and starts the scene, collects its actors into a layout,
 * publishes a level with that layout through a level service, and only then initialises actors and
 * outcomes with the locator. A test calls Play, runs frames and reads `finishedAt`, which a
 * listener on the outcomes' shared reaction event fills. ResetLevel returns the actors to their
 * reset state between plays.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/utilities/EntityProvider.h"
#include "game/actors/Actor.h"
#include "game/levels/ILevelComponent.h"
#include "game/occasions/IOccasion.h"
#include "game/outcomes/Outcome.h"
#include "support/EngineTest.h"

namespace Testing {

// The venue fixture (tests/fixtures/venue): a location with two dust puffs and a sparkle that is not
// dust, venue items (a bar table, a DJ desk whose deck and speaker bounce), decor (a cake, two chair
// groups, an arch, a group of vases), three vehicles at their homes on a road, and an arrival point turned
// to face +x. Its level actors sit in the table of a playing level that a level service hands out, as a
// running game's do, and the fixture's outcome assets are prepared with that locator.
class VenueStage : public EngineTest {
  protected:
    // Stands in for a level's layout; the stage fills `actors` once the scene has started.
    class Layout final : public Gameplay::Levels::ILevelComponent {
      public:
        Gameplay::Levels::IPointProvider* PointProvider() const override { return nullptr; }
        std::vector<Gameplay::Actors::Actor*> actors;

      protected:
        const Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor>& actorTable() const override {
            // Rebuilt from `actors` on each call, so a later change to the list is picked up. The
            // result refers to the one stored table, which the next call overwrites, and the table
            // is mutable because this function is const.
            table = Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor>(actors);
            return table;
        }

      private:
        mutable Quillon::Utilities::EntityProvider<Gameplay::Actors::Actor> table;
    };

    // A level whose useful answer is its layout: loading, starting and continuing do nothing, and
    // the other data getters return null.
    class PlayingLevel final : public Quillon::Services::Levels::LevelBase {
      public:
        PlayingLevel(const Quillon::Services::IServiceLocator& locator, Layout& layout)
            : LevelBase(locator), m_layout(layout) {}
        std::string OccasionName() const override { return "Fixture"; }
        const Gameplay::Occasions::ICompletionPreviewData* CompletionPreviewData() const override {
            return nullptr;
        }
        Gameplay::Levels::OccasionType OccasionType() const override {
            return Gameplay::Levels::OccasionType::Wedding;
        }
        Gameplay::Levels::ILevelComponent* LevelComponent() const override {
            // Clearing `withLayout` lets a test play against an active level that has no layout.
            return withLayout ? &m_layout : nullptr;
        }
        Gameplay::Characters::Control::ICharacterControl* CharacterControl() const override {
            return nullptr;
        }
        Gameplay::Levels::ILevelCompletionData* LevelCompletionData() const override { return nullptr; }
        void SetActive(bool) override {}
        void OnLoad(Gameplay::UserInterface::EventCounterDisplay*,
                    const Gameplay::Occasions::OccasionData&) override {}
        void OnStart(Quillon::Services::UserInterface::IPopupService*) override {}
        void OnContinue() override {}
        bool withLayout = true;

      private:
        Layout& m_layout;
    };

    // Hands out whatever level the stage has set, both as the active level and from ShowLevel,
    // without looking at the occasion passed in.
    class LevelService final : public Quillon::Services::Levels::ILevelService {
      public:
        int CurrentLevel() const override { return 1; }
        Quillon::Services::Levels::ILevelControl& LevelControl() override { return *control; }
        Quillon::Services::Levels::LevelBase* ActiveLevelEntity() const override {
            ++lookups;
            return level;
        }
        void ResetLevel() override {}
        Quillon::Services::Levels::LevelBase* ShowLevel(Gameplay::Occasions::OccasionData&) override {
            return level;
        }
        Quillon::Services::Levels::LevelBase* level = nullptr;
        // Stays null unless a test sets it, which must happen before LevelControl is called, as
        // that dereferences it.
        Quillon::Services::Levels::ILevelControl* control = nullptr;
        // Counts calls of ActiveLevelEntity alone; ShowLevel leaves it unchanged. It is mutable so
        // that the const lookup can raise it.
        mutable int lookups = 0;
    };

    // An occasion with nothing to unlock and no summary to show.
    class QuietOccasion final : public Gameplay::Occasions::IOccasion {
      public:
        int CurrentHappiness() const override { return 5; }
        Gameplay::Outcomes::IOutcomeSummaryPopupOpener* OutcomeSummaryPopupOpener() const override {
            return nullptr;
        }
        void AddPossibleEvents(const std::vector<Gameplay::Events::Event*>&) override {}
    };

    VenueStage() {
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/venue");
        EXPECT_TRUE(Engine::SceneLoader::Load(
            *scene, std::string(WEDDING_TEST_FIXTURES) + "/venue/Scenes/Venue.json"));
        scene->Start();
        // Only actors under "Level" enter the layout. The vehicles stand under "Road", so they are
        // initialised and reset in loops of their own.
        layout.actors = scene->Find("Level")->GetComponentsInChildren<Gameplay::Actors::Actor>(true);
        // The level is set and the service registered before the first Init gets the locator, so
        // an Init that asks for the active level finds it.
        levelService.level = &level;
        locator.RegisterSingle<Quillon::Services::Levels::ILevelService>(&levelService);
        for (Gameplay::Actors::Actor* actor : layout.actors) actor->Init(locator);
        for (Gameplay::Actors::Actor* actor : Vehicles()) actor->Init(locator);
        for (auto* outcome : Engine::Resources::Assets().FindAssetsOfType<Gameplay::Outcomes::Outcome>())
            outcome->Init(locator, Gameplay::TextOutput());
        // The event belongs to the Outcome class and not to one asset, so a reaction from
        // whichever outcome is playing adds a time.
        reactions = Gameplay::Outcomes::Outcome::OnReaction.Add(
            [this](const Gameplay::Characters::Reactions::CharacterReactionData&) {
                finishedAt.push_back(Now());
            });
    }
    ~VenueStage() override {
        // The scene stops while the content is still loaded and the level, locator and service
        // members still exist, since those are destroyed only after this body.
        if (scene) scene->Stop();
        Engine::Resources::Clear();
    }

  public:
    // The clock `finishedAt` is written in: with Now() at 2.0 before Play and an entry of 3.5, the
    // outcome's scene took 1.5 seconds.
    static double Now() { return Engine::Time::unscaledTime(); }

    Engine::GameObject& Object(const std::string& path) const {
        Engine::GameObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // Searches the scene afresh on each call and keeps no list.
    std::vector<Gameplay::Actors::Actor*> Vehicles() const {
        return scene->Find("Road")->GetComponentsInChildren<Gameplay::Actors::Actor>(true);
    }
    static Engine::Material* Material(const std::string& id) {
        // The cast gives null for an asset of another type, so a null result does not by itself
        // mean that the id is unknown.
        return dynamic_cast<Engine::Material*>(Engine::Resources::Assets().Find(id));
    }
    static Engine::Mesh* Mesh(const std::string& id) {
        return dynamic_cast<Engine::Mesh*>(Engine::Resources::Assets().Find(id));
    }
    static Gameplay::Outcomes::Outcome& OutcomeAsset(const std::string& id) {
        auto* outcome = dynamic_cast<Gameplay::Outcomes::Outcome*>(Engine::Resources::Assets().Find(id));
        EXPECT_NE(outcome, nullptr) << id;
        return *outcome;
    }
    Engine::Mesh* MeshOf(const std::string& path) const { return Get<Engine::MeshFilter>(path).mesh(); }
    std::vector<Engine::Material*> MaterialsOf(const std::string& path) const {
        return Get<Engine::MeshRenderer>(path).sharedMaterials();
    }

  protected:
    // Plays the outcome from now; its scene's end is the time in `finishedAt` (the reactions start then).
    void Play(const std::string& id) {
        // The callback given to Execute is empty because the stage learns of the end through the
        // reaction event.
        OutcomeAsset(id).Execute(occasion, [] {});
    }

    // What the level does at a reset: every tween and pending call killed, then every actor reset.
    void ResetLevel() {
        // Tweens go first: one left running could move an actor again after its OnReset had put it
        // back.
        Engine::Tweens::KillAll();
        for (Gameplay::Actors::Actor* actor : layout.actors) actor->OnReset();
        for (Gameplay::Actors::Actor* actor : Vehicles()) actor->OnReset();
    }

    Layout layout;
    Quillon::Services::ServiceLocator locator;
    // Built from references to `locator` and `layout`, so both have to be declared above it;
    // members are constructed in the order of declaration.
    PlayingLevel level{locator, layout};
    LevelService levelService;
    QuietOccasion occasion;
    // One entry for each reaction raised, oldest first. Nothing here empties it, ResetLevel
    // included, so after a second play the new time is at the back.
    std::vector<double> finishedAt;
    // Declared last and so destroyed first, before the `finishedAt` list that its callback writes
    // to.
    Engine::Event<const Gameplay::Characters::Reactions::CharacterReactionData&>::Token reactions{};
};

}  // namespace Testing
