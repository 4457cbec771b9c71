/*
 * Checks how actors under one object are collected, initialised, reset and looked up by class,
 * once through the scene-wide service and once through a level layout. The fixture builds the same
 * small tree for both, and its actors write each call into a shared journal, which makes the order
 * of calls testable. Two actors share a class and one of them is inactive, so the lookups show
 * which one wins.
 */
#include "framework/services/gameplay_objects/GameplayService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/ServiceLocator.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "game/actors/Actor.h"
#include "game/levels/LevelComponent.h"
#include "support/EngineTest.h"

namespace {

using Quillon::Services::IServiceLocator;
using Quillon::Services::ServiceLocator;
using Quillon::Services::Gameplay::GameplayObjectProvider;
using Quillon::Services::Gameplay::GameplayService;

// Shared by all actors and tests in the process, so the fixture empties it before building its
// tree.
std::vector<std::string> g_journal;

// Common base of the two actor classes. It is never added to the tree itself, which lets a test
// ask for a base class that has only derived actors.
class Gate : public Gameplay::Actors::Actor {
  public:
    explicit Gate(std::string gateTag) : tag(std::move(gateTag)) {}
    void Init(const IServiceLocator&) override { g_journal.push_back("init " + tag); }
    void OnReset() override { g_journal.push_back("reset " + tag); }
    std::string tag;
};

class Car final : public Gate {
  public:
    Car() : Gate("car") {}
};

class Arch final : public Gate {
  public:
    Arch() : Gate("arch") {}
};

// Actors under one object: an arch, a car, then a second arch on an inactive child.
class ActorTables : public Testing::EngineTest {
  protected:
    // The member root is already initialised when this body runs. Tags are set after AddComponent,
    // replacing the defaults before any Init is journalled.
    ActorTables() {
        g_journal.clear();
        root.AddComponent<Arch>().tag = "first arch";
        root.CreateChild("Car").AddComponent<Car>();
        Engine::GameObject& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Arch>().tag = "second arch";
    }

    Engine::GameObject& root = scene->CreateRoot("Venue");
    ServiceLocator locator;
};

TEST_F(ActorTables, TheSceneWideTableFindsTheLaterActorOfAClassAndEveryActorIsInitialisedAndReset) {
    auto& provider = root.AddComponent<GameplayObjectProvider>();
    scene->Start();
    GameplayService service(provider, locator);

    EXPECT_EQ(g_journal, (std::vector<std::string>{"init first arch", "init car", "init second arch"}));
    Arch* arch = nullptr;
    ASSERT_TRUE(service.ActorProvider().TryGetEntity(arch));
    // Both arches share one entry, and the later one replaces the earlier, even though it sits on
    // an inactive object.
    EXPECT_EQ(arch->tag, "second arch");

    g_journal.clear();
    service.Reset();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"reset first arch", "reset car", "reset second arch"}));
}

TEST_F(ActorTables, ALevelLayoutFindsItsLaterActorOfAClassByExactClassOnly) {
    auto& layout = root.AddComponent<::Gameplay::Levels::LevelComponent>();
    scene->Start();
    auto level = layout.CreateLevel(locator);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelComponent(), &layout);

    Arch* arch = nullptr;
    ASSERT_TRUE(layout.TryGetActor(arch));
    EXPECT_EQ(arch->tag, "second arch");

    // Drops anything logged while the level was created, so the comparison below sees only the
    // failed lookup.
    log.Clear();
    Gate* gate = nullptr;
    // Arch and Car both derive from Gate, yet neither is returned: the lookup does not consider
    // base classes, and the pointer stays null.
    EXPECT_FALSE(layout.TryGetActor(gate));
    EXPECT_EQ(gate, nullptr);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Entity of type " + Engine::TypeName<Gate>() + " doesn't exist!"}));
}

}  // namespace
