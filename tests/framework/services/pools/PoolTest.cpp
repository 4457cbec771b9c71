/*
 * Exercises pools, the service that finds them and holders that carry one of several entities,
 * using a scene loaded from the fixtures. A tray is taken with GetPoolable and goes back through
 * its OnTakenBack event, which the pool listens to while it is enabled. A holder listens in the
 * same way to the entity it shows, so hiding a dish hides the tray and returns it to the pool. The
 * tests follow this chain by counting listeners, free entities and children.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/pools/IHeldEntity.h"
#include "framework/services/pools/Pool.h"
#include "framework/services/pools/PoolEntityHolder.h"
#include "framework/services/pools/PoolProvider.h"
#include "framework/services/pools/PoolService.h"
#include "game/effects/EffectHolder.h"
#include "game/effects/EffectPool.h"
#include "support/EngineTest.h"

namespace Testing::Pools {

// The numbers matter: the scene stores a dish's kind as an integer, and the holder's error line
// prints it, as in "type 2" for Salad.
enum class DishKind { Cake = 0, Soup = 1, Salad = 2 };

// A dish a tray can carry, told apart by its kind.
class Dish final : public Engine::Component, public Quillon::Services::Pools::IHeldEntity<DishKind> {
  public:
    DishKind EntityType() const override { return static_cast<DishKind>(kind); }
    // Lets the scene loader fill in the kind by name. The member is a plain int for this, and
    // EntityType casts it back.
    void Fields(Engine::FieldVisitor& f) override { f.Field("kind", kind); }
    int kind = 0;
};

class Tray final : public Quillon::Services::Pools::PoolEntityHolder<Dish, DishKind> {};
class TrayPool final : public Quillon::Services::Pools::Pool<Tray> {};

// The loader creates components from their registered types, so the fixture scene needs these
// three registered before it is loaded.
ENGINE_REGISTER_TYPE(Engine::Component, Dish);
ENGINE_REGISTER_TYPE(Engine::Component, Tray);
ENGINE_REGISTER_TYPE(Engine::Component, TrayPool);

namespace {

using Gameplay::Effects::EffectHolder;
using Gameplay::Effects::EffectPool;
using Quillon::Services::Pools::PoolProvider;
using Quillon::Services::Pools::PoolService;

// The fixture scene: a tray pool with one tray placed in the scene beforehand, and an effect pool; both
// copy an inactive template of their own.
class PoolTest : public EngineTest {
  protected:
    PoolTest() {
        Engine::Resources::SetContentRoot(std::string(WEDDING_TEST_FIXTURES) + "/pools");
        // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed load
        // is only recorded here.
        EXPECT_TRUE(Engine::SceneLoader::LoadMain(*scene));
        scene->Start();
        trays = scene->Find("Pools/TrayPool")->GetComponent<TrayPool>();
        placed = scene->Find("Pools/TrayPool/Placed")->GetComponent<Tray>();
    }
    ~PoolTest() override {
        // The scene stops before the content it was loaded from is cleared.
        scene->Stop();
        Engine::Resources::Clear();
    }

    TrayPool* trays = nullptr;
    Tray* placed = nullptr;
};

TEST_F(PoolTest, EnablingThePoolTakesItsPlacedEntitiesBack) {
    ASSERT_TRUE(trays && placed);
    EXPECT_FALSE(placed->gameObject().ActiveSelf());
    EXPECT_EQ(trays->FreeCount(), 1u);
    // The placed tray was never handed out, yet it is the first one given, so enabling the pool
    // must have put it among the free ones.
    EXPECT_EQ(trays->GetPoolable(), placed);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PoolTest, APoolGrowsOnlyToItsPeakUseAndHandsBackTheSameObjects) {
    std::vector<Tray*> out;
    for (int i = 0; i < 3; ++i) {
        Tray* tray = trays->GetPoolable();
        ASSERT_NE(tray, nullptr);
        EXPECT_FALSE(tray->gameObject().ActiveSelf()) << "handed out switched off";
        EXPECT_EQ(tray->gameObject().Parent(), &trays->gameObject());
        tray->gameObject().SetActive(true);
        out.push_back(tray);
    }
    EXPECT_EQ(out[0], placed) << "the free one first";
    EXPECT_EQ(out[1]->gameObject().Name(), "Template") << "then copies of the template";
    EXPECT_NE(out[1], out[2]);
    EXPECT_EQ(trays->SpawnedEntities().size(), 3u);

    // Out on the table, then back: re-parented, at the origin, switched off.
    out[2]->gameObject().SetParent(scene->Find("Table"));
    out[2]->transform().SetLocalPosition({1, 2, 3});
    out[2]->transform().SetLocalScale({2, 2, 2});
    // Returned in the order 0, 1, 2, so the last-in, first-out free list hands them out as 2, 1, 0
    // below.
    for (Tray* tray : out) tray->Hide();
    EXPECT_EQ(out[2]->gameObject().Parent(), &trays->gameObject());
    EXPECT_EQ(out[2]->transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(out[2]->transform().LocalScale(), glm::vec3(1));

    std::vector<Tray*> again;
    for (int i = 0; i < 3; ++i) again.push_back(trays->GetPoolable());
    EXPECT_EQ(again, (std::vector<Tray*>{out[2], out[1], out[0]})) << "the last returned first";
    for (int round = 0; round < 3; ++round) {
        for (Tray* tray : again) tray->Hide();
        again.clear();
        for (int i = 0; i < 3; ++i) again.push_back(trays->GetPoolable());
        // Compared as sets because every round reverses the order, while the three objects must
        // stay the same.
        EXPECT_EQ(std::set<Tray*>(again.begin(), again.end()), std::set<Tray*>(out.begin(), out.end()));
    }
    EXPECT_EQ(trays->SpawnedEntities().size(), 3u) << "no copy past the peak";
    // The placed tray and two copies make three trays, and the template is the fourth child.
    EXPECT_EQ(trays->gameObject().ChildCount(), 4u) << "the template and three trays";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PoolTest, AnEntityReturnedTwiceIsFreeOnce) {
    Tray* tray = trays->GetPoolable();
    tray->Hide();
    tray->Hide();
    EXPECT_EQ(trays->FreeCount(), 1u);
    EXPECT_EQ(trays->GetPoolable(), tray);
    // If the second Hide had listed the tray twice, this call would hand out the same tray again
    // while it is in use.
    EXPECT_NE(trays->GetPoolable(), tray);
}

TEST_F(PoolTest, DisablingAndEnablingThePoolTakesEveryEntityBackAndHearsEachOnce) {
    Tray* first = trays->GetPoolable();
    Tray* second = trays->GetPoolable();
    first->gameObject().SetActive(true);
    first->gameObject().SetParent(scene->Find("Table"));
    second->Hide();

    trays->SetEnabled(false);
    // A disabled pool drops its subscriptions, so the Hide below leaves the tray under the table.
    EXPECT_TRUE(first->OnTakenBack.Empty());
    first->Hide();  // not heard while the pool is off
    EXPECT_EQ(first->gameObject().Parent(), scene->Find("Table"));

    trays->SetEnabled(true);
    EXPECT_EQ(first->gameObject().Parent(), &trays->gameObject());
    // The second tray was already free before the pool was switched off, and taking everything
    // back must not list it twice.
    EXPECT_EQ(trays->FreeCount(), 2u);
    EXPECT_EQ(first->OnTakenBack.Count(), 1u);
    EXPECT_EQ(second->OnTakenBack.Count(), 1u);

    // A copy made while the pool is off is heard once when it is on again.
    trays->SetEnabled(false);
    trays->GetPoolable();
    trays->GetPoolable();
    // The two free trays are used up by the calls above, so this third one has to be a new copy.
    // It must end up with one subscription, not one from its creation and another from enabling.
    Tray* made = trays->GetPoolable();
    trays->SetEnabled(true);
    EXPECT_EQ(made->OnTakenBack.Count(), 1u);
}

TEST_F(PoolTest, ThePoolServiceFindsAPoolByItsOwnClassOnly) {
    auto* provider = scene->Find("Pools")->GetComponent<PoolProvider>();
    ASSERT_EQ(provider->Pools().size(), 2u);
    PoolService service(provider);
    EXPECT_EQ(service.GetPool<EffectPool>(), scene->Find("Pools/EffectPool")->GetComponent<EffectPool>());
    EXPECT_EQ(service.GetPool<TrayPool>(), trays);
    EXPECT_TRUE(log.Empty());

    // The entity lookup asks for the base Pool of EffectHolder, and the match is on the exact
    // class. The EffectPool in the scene therefore does not count, and the miss writes two lines.
    EXPECT_EQ(service.GetPoolByEntity<EffectHolder>(), nullptr);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Entity of type Quillon.Services.Pools.Pool<Gameplay.Effects.EffectHolder> doesn't exist!",
                  "Pool not found!"}));

    // A service without a provider answers like one without a matching pool: null and two log
    // lines.
    PoolService empty(nullptr);
    log.Clear();
    EXPECT_EQ(empty.GetPool<TrayPool>(), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(PoolTest, AHolderShowsTheFirstEntityOfTheTypeAndGoesBackWhenItHides) {
    trays->GetPoolable();  // the placed tray: its one dish is a cake
    Tray* tray = trays->GetPoolable();
    Dish* cake = tray->GetEntity(DishKind::Cake);
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->gameObject().Name(), "Cake");
    EXPECT_TRUE(tray->gameObject().ActiveSelf());
    // This one listener is the holder's own, and it is how the tray learns that its dish has
    // hidden.
    EXPECT_EQ(cake->onHidden.Count(), 1u);

    Dish* soup = tray->GetEntity(DishKind::Soup);
    ASSERT_NE(soup, nullptr);
    EXPECT_TRUE(cake->onHidden.Empty()) << "the replaced dish is no longer heard";
    // Raised by hand to show that a replaced dish can no longer take the tray back to its pool.
    cake->onHidden.Invoke();
    EXPECT_TRUE(tray->gameObject().ActiveSelf());

    soup->gameObject().SetActive(true);
    soup->onHidden.Invoke();
    EXPECT_TRUE(soup->onHidden.Empty());
    EXPECT_EQ(tray->CurrentEntity(), nullptr);
    EXPECT_FALSE(tray->gameObject().ActiveSelf()) << "taken back by its pool";
    // Getting the same tray again proves it went back to the free list and was not merely switched
    // off.
    EXPECT_EQ(trays->GetPoolable(), tray);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_F(PoolTest, AHolderAskedForATypeItLacksLogsAndShowsNothing) {
    Tray* tray = trays->GetPoolable();
    EXPECT_EQ(tray->GetEntity(DishKind::Salad), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"There isn't any entity with type 2!"});
    // A failed request leaves the tray as GetPoolable handed it out, switched off and without a
    // current entity.
    EXPECT_FALSE(tray->gameObject().ActiveSelf());
    EXPECT_EQ(tray->CurrentEntity(), nullptr);
}

TEST_F(PoolTest, SwitchingAHolderOffSwitchesItsEntityOffAndForgetsIt) {
    Tray* tray = trays->GetPoolable();
    Dish* cake = tray->GetEntity(DishKind::Cake);
    cake->gameObject().SetActive(true);
    // The reverse direction of hiding: the tray goes first, and must switch off its dish and
    // unsubscribe from it.
    tray->gameObject().SetActive(false);
    EXPECT_FALSE(cake->gameObject().ActiveSelf());
    EXPECT_TRUE(cake->onHidden.Empty());
    EXPECT_EQ(tray->CurrentEntity(), nullptr);
}

}  // namespace
}  // namespace Testing::Pools
