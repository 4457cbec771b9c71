/*
 * Checks the actors that dress the venue: the location that rises, objects that take a new mesh
 * and materials, vases, and items switched on with a bounce. Tests act on objects of a staged
 * scene found by path, advance a simulated clock and compare transforms, meshes, materials and
 * colours with the authored ones. Much of the behaviour runs on tweens held by one shared engine,
 * so the tests also look at what happens when a tween is interrupted by a reset, by a second
 * activation or by the scene being destroyed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/FlowerVase.h"
#include "game/actors/LocationActor.h"
#include "game/actors/VisibleEntity.h"
#include "game/actors/VisibleEntityHolder.h"
#include "game/actors/VisualEntity.h"
#include "game/actors/simple_spawning/SpawningEntityBase.h"
#include "game/actors/vehicles/VehicleControl.h"
#include "game/actors/vehicles/VehicleType.h"
#include "game/outcomes/spawning/ILocationSpawningOutcome.h"
#include "support/AuthoredFields.h"
#include "support/CaseName.h"
#include "support/VenueStage.h"

namespace {

using Gameplay::Actors::LocationActor;
using Gameplay::Outcomes::Spawning::ILocationSpawningOutcome;

constexpr double Frame = 1.0 / 60.0;

// Reads the material the renderer currently shares, so it sees the colour as it stands in the
// middle of a tween. The renderer must have a material, as the pointer is not checked.
glm::vec4 groundColor(const Testing::VenueStage& stage, const char* property) {
    return stage.Get<Engine::MeshRenderer>("Level/Location/VisualGround")
        .sharedMaterial()
        ->GetColor(property);
}

class LocationTest : public Testing::VenueStage {
  protected:
    LocationActor& Location() const { return Get<LocationActor>("Level/Location"); }
    // The cast is to a reference, so an id whose asset is not a location outcome throws
    // std::bad_cast instead of giving null.
    const ILocationSpawningOutcome& Description(const std::string& id) const {
        return dynamic_cast<const ILocationSpawningOutcome&>(OutcomeAsset(id));
    }
    void Show(const std::string& id) {
        Location().Show(Description(id), [this] { builtAt.push_back(Now()); });
    }
    // The state before anything is built: the foundation shows, the venue is hidden and flattened
    // to a twentieth of its height, and the ground has its authored colours. The flat scale
    // matters because the rise starts from it.
    void ExpectResetState() const {
        EXPECT_TRUE(Object("Level/Location/Foundation").ActiveSelf());
        EXPECT_FALSE(Object("Level/Location/Visual").ActiveSelf());
        EXPECT_EQ(Object("Level/Location/Visual").transform().LocalScale(), glm::vec3(1.0f, 0.05f, 1.0f));
        EXPECT_FALSE(Object("Level/Location/Visual/Carpet").ActiveSelf());
        EXPECT_EQ(groundColor(*this, "_ColorIn"), glm::vec4(0.5f, 0.7f, 0.4f, 1.0f));
        EXPECT_EQ(groundColor(*this, "_ColorOut"), glm::vec4(0.7f, 0.8f, 0.7f, 1.0f));
    }

    // Clock times of the finished reports, one per callback.
    std::vector<double> builtAt;
};

// The rise takes 0.3 seconds and the report follows 2 seconds later, hence the expected 2.3. The
// parts are checked before any frame runs, so they have to be set up inside Show itself.
TEST_F(LocationTest, ShowSetsUpThePartsRaisesTheVenueAndReportsTwoSecondsAfterTheRise) {
    Location().OnReset();
    ExpectResetState();
    Show("Build.Marquee");

    EXPECT_TRUE(Object("Level/Location/Visual/Decor").ActiveSelf());
    EXPECT_FALSE(Object("Level/Location/Visual/Column").ActiveSelf());
    // The whole list is compared, so an extra or left-over material slot fails as well as a wrong
    // one.
    EXPECT_EQ(MaterialsOf("Level/Location/Visual/Ground"), std::vector{Material("Marble")});
    EXPECT_EQ(MeshOf("Level/Location/Visual/Walls"), Mesh("Ball"));
    EXPECT_EQ(MaterialsOf("Level/Location/Visual/Walls"),
              (std::vector{Material("Stone"), Material("Glass")}));
    EXPECT_EQ(MaterialsOf("Level/Location/Visual/Podium"), std::vector{Material("Red")});
    Engine::GameObject& carpet = Object("Level/Location/Visual/Carpet");
    EXPECT_TRUE(carpet.ActiveSelf());
    EXPECT_EQ(carpet.transform().LocalPosition(), glm::vec3(0.0f, 0.02f, 1.0f));
    EXPECT_EQ(carpet.transform().LocalScale(), glm::vec3(1.0f, 1.0f, 4.0f));
    EXPECT_EQ(MeshOf("Level/Location/Visual/Carpet"), Mesh("Box"));
    EXPECT_EQ(MaterialsOf("Level/Location/Visual/Carpet"), std::vector{Material("Red")});
    // Each puff must have been played exactly once by Show. Sparkle sits under the same location
    // and shows that particle systems are not all played alike.
    EXPECT_EQ(Get<Engine::ParticleSystem>("Level/Location/DustPoofLeft").Plays().size(), 1u);
    EXPECT_EQ(Get<Engine::ParticleSystem>("Level/Location/DustPoofRight").Plays().size(), 1u);
    EXPECT_TRUE(Get<Engine::ParticleSystem>("Level/Location/Sparkle").Plays().empty()) << "not a dust puff";
    EXPECT_FALSE(Object("Level/Location/Foundation").ActiveSelf());
    EXPECT_TRUE(Object("Level/Location/Visual").ActiveSelf());

    Engine::Transform& visual = Object("Level/Location/Visual").transform();
    float highest = 0.0f;
    // Half a frame of slack keeps rounding from adding a step: at 60 frames a second the loop ends
    // after 18 frames, at 0.3, and not after 19.
    while (Now() < 0.3 - Frame / 2) {
        RunFrames(1);
        highest = std::max(highest, visual.LocalScale().y);
        // Holds for the first 14 frames, up to about 0.233, where the colour must still be on its
        // way. From 0.25 on it may already have arrived.
        if (Now() < 0.25 - Frame / 2) {
            EXPECT_NE(groundColor(*this, "_ColorIn"), glm::vec4(1, 0, 0, 1));
        }
    }
    EXPECT_GT(highest, 1.0f) << "OutBack overshoots before it settles";
    // Exact equality is intended: the overshoot has to end on the full scale itself, not merely
    // close to it.
    EXPECT_EQ(visual.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(groundColor(*this, "_ColorIn"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(groundColor(*this, "_ColorOut"), glm::vec4(0, 0, 1, 1));

    // Runs on to about 3.3, a second past the report, so a repeated one would be counted too.
    RunSeconds(3.0);
    ASSERT_EQ(builtAt.size(), 1u);
    EXPECT_NEAR(builtAt[0], 2.3, 2 * Frame);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// This description is the reverse of the marquee's: Decor off, Column on, and a Box for the walls
// where the other has a Ball. Half a second is past the rise, so the carpet must stay hidden after
// it as well.
TEST_F(LocationTest, WithoutACarpetTheCarpetStaysHiddenAndTheOtherPartsFollowTheDescription) {
    Location().OnReset();
    Show("Build.Bare");
    RunSeconds(0.5);
    EXPECT_FALSE(Object("Level/Location/Visual/Carpet").ActiveSelf());
    EXPECT_FALSE(Object("Level/Location/Visual/Decor").ActiveSelf());
    EXPECT_TRUE(Object("Level/Location/Visual/Column").ActiveSelf());
    EXPECT_EQ(MeshOf("Level/Location/Visual/Walls"), Mesh("Box"));
}

// A reset while the venue rises, while it waits to report, or once it has reported: the authored reset
// state (the colours the ground had when the location woke, not the last Show's) and no report later.
class LocationResetTest : public LocationTest, public ::testing::WithParamInterface<double> {};

TEST_P(LocationResetTest, PutsBackTheFoundationTheFlatVenueAndTheFirstColoursAndNothingReportsLater) {
    // A complete first Show comes before the one that is interrupted. A location that remembered
    // its colours at each Show, and not once at the start, would put back this venue's colours and
    // fail.
    Show("Build.Bare");
    RunSeconds(3.0);
    // Drops the first Show's report, so that what is left below can come only from the second.
    builtAt.clear();
    Show("Build.Marquee");
    RunSeconds(GetParam());
    // With the tweens killed first, OnReset has to restore scale and colours by itself and cannot
    // count on a tween to finish the work.
    Engine::Tweens::KillAll();
    Location().OnReset();
    ExpectResetState();
    RunSeconds(3.0);
    // Checked again after 3 seconds, since a step still pending from the Show could otherwise
    // raise or recolour the venue after the reset.
    ExpectResetState();
    // At 0.1 and 1.0 the report was still to come and must never arrive. At 2.5 it had already
    // come, at about 2.3, so an entry is allowed.
    EXPECT_TRUE(builtAt.empty() || GetParam() > 2.3);
}

// The three moments fall in the 0.3 second rise, in the 2 second wait, and after the report.
INSTANTIATE_TEST_SUITE_P(Moments, LocationResetTest, ::testing::Values(0.1, 1.0, 2.5));

class VisualEntityTest : public Testing::VenueStage {};

TEST_F(VisualEntityTest, ACustomLookTurnsTheObjectInWorldSpaceAndAPlainOneTurnsItBackAndResetsItsScale) {
    auto& chair = Get<Gameplay::VisualEntity>("Level/Decor/ChairsLeft/Chair0");
    Engine::Transform& own = chair.transform();
    const glm::quat authored = own.Rotation();
    // A scale other than 1 makes the two outcomes distinguishable: the custom look must leave 2,
    // the plain one must set 1.
    own.SetLocalScale(glm::vec3(2.0f));

    Gameplay::VisualData custom;
    // The last argument gives the objects that names in the text stand for, here the mesh behind
    // "Drum".
    Testing::ReadAuthored(
        custom, R"({"Mesh": "Drum", "TransformData": {"CustomTransform": true, "Rotation": [0, 90, 0]}})",
        {{"Drum", Mesh("Drum")}});
    chair.SetVisual(custom);
    // A quarter turn about y carries +z onto +x. Forward() is compared in world space, so the
    // parent's own rotation must not be added to the authored angle.
    EXPECT_LT(glm::distance(own.Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1e-4f) << "a quarter turn about y";
    EXPECT_EQ(own.LocalScale(), glm::vec3(2.0f)) << "a custom look leaves the scale";
    EXPECT_EQ(MeshOf("Level/Decor/ChairsLeft/Chair0"), Mesh("Drum"));

    chair.SetVisual(Gameplay::VisualData(Mesh("Box"), {Material("Red")}));
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // better than comparing components.
    EXPECT_NEAR(glm::dot(own.Rotation(), authored), 1.0f, 1e-5f)
        << "back to the rotation before the first look";
    EXPECT_EQ(own.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(MaterialsOf("Level/Decor/ChairsLeft/Chair0"), std::vector{Material("Red")});
}

// `materials` is what the vase is given; `flowers` and `vase` are what the two renderers must hold
// afterwards.
struct VaseCase {
    const char* name;
    std::vector<std::string> materials;
    std::vector<std::string> flowers;  // the materials the flowers end with
    std::string vase;                  // the vase's material
    bool logged;
    friend void PrintTo(const VaseCase& c, std::ostream* os) { *os << c.name; }
};

class FlowerVaseTest : public Testing::VenueStage, public ::testing::WithParamInterface<VaseCase> {};

TEST_P(FlowerVaseTest, TheLastMaterialGoesToTheVaseAndTheOthersToTheFlowers) {
    const VaseCase& c = GetParam();
    std::vector<Engine::Material*> materials;
    for (const std::string& id : c.materials) materials.push_back(Material(id));
    Get<Gameplay::FlowerVase>("Level/Decor/Vases/Vase0")
        .SetVisual(Gameplay::VisualData(Mesh("Ball"), materials));

    std::vector<Engine::Material*> flowers;
    for (const std::string& id : c.flowers) flowers.push_back(Material(id));
    // Order counts: Red, Yellow, Glass must leave Red then Yellow on the flowers, with Glass taken
    // off the end for the vase.
    EXPECT_EQ(MaterialsOf("Level/Decor/Vases/Vase0"), flowers);
    EXPECT_EQ(MaterialsOf("Level/Decor/Vases/Vase0/Vase"), std::vector{Material(c.vase)});
    EXPECT_EQ(log.Empty(), !c.logged);
}

// With one material the vase takes it and the flowers end with an empty list. With none there is
// no last one to take, so the look is refused with a log line and both parts show Stone.
INSTANTIATE_TEST_SUITE_P(
    Looks, FlowerVaseTest,
    ::testing::Values(
        VaseCase{"ThreeMaterials", {"Red", "Yellow", "Glass"}, {"Red", "Yellow"}, "Glass", false},
        VaseCase{"OneMaterial", {"Glass"}, {}, "Glass", false},
        VaseCase{"NoMaterialIsRefused", {}, {"Stone"}, "Stone", true}),
    Testing::CaseName{});

class VenueItemsTest : public Testing::VenueStage {
  protected:
    Gameplay::Actors::VisibleEntityHolder& Holder() const {
        return Get<Gameplay::Actors::VisibleEntityHolder>("Level/Items");
    }
};

TEST_F(VenueItemsTest, AnAnimatedItemBouncesItsPartsOnlyWhenSwitchedOnAndEndsOnTheirAuthoredScale) {
    Gameplay::Actors::VisibleEntity* dj = nullptr;
    ASSERT_TRUE(Holder().TryGetEntity(Gameplay::Actors::VisibleType::Dj, dj));
    Engine::Transform& deck = Object("Level/Items/Dj/Deck").transform();
    dj->SetActive(true);
    EXPECT_TRUE(dj->gameObject().ActiveSelf());
    RunSeconds(0.05);
    // The deck's authored scale is 2, 1, 1, so a bounce that ended on a plain 1 would be caught;
    // the speaker covers a part whose scale is 1.
    EXPECT_NE(deck.LocalScale(), glm::vec3(2.0f, 1.0f, 1.0f));
    EXPECT_NE(Object("Level/Items/Dj/Speaker").transform().LocalScale(), glm::vec3(1.0f));
    RunSeconds(0.5);
    // At 0.55 the parts may be away from their rest scale. A second bounce that took the current
    // scale as its end would leave them distorted, so the deck must still finish on its authored
    // scale.
    dj->SetActive(true);  // again, mid-bounce
    RunSeconds(1.1);
    EXPECT_EQ(deck.LocalScale(), glm::vec3(2.0f, 1.0f, 1.0f));

    dj->SetActive(false);
    EXPECT_FALSE(dj->gameObject().ActiveSelf());
    // A few frames are run because a bounce would not show in the scale until a tween had been
    // stepped.
    RunSeconds(0.05);
    EXPECT_EQ(deck.LocalScale(), glm::vec3(2.0f, 1.0f, 1.0f)) << "switching off plays no bounce";
}

TEST_F(VenueItemsTest, AResetSwitchesEveryItemOffAndAMissingTypeIsLogged) {
    // Both items are switched on first, so that the reset has something to undo.
    Object("Level/Items/Bar").SetActive(true);
    Object("Level/Items/Dj").SetActive(true);
    Holder().OnReset();
    EXPECT_FALSE(Object("Level/Items/Bar").ActiveSelf());
    EXPECT_FALSE(Object("Level/Items/Dj").ActiveSelf());

    Gameplay::Actors::VisibleEntity* photoBox = nullptr;
    // A type without an item returns false, leaves the pointer null and logs one line, so callers
    // must test the result before using the pointer.
    EXPECT_FALSE(Holder().TryGetEntity(Gameplay::Actors::VisibleType::PhotoBox, photoBox));
    EXPECT_EQ(photoBox, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "There is not entity of type PhotoBox");
}

TEST_F(VenueItemsTest, ASecondItemOfATypeIsLeftOutWithOneLineAndTheFirstKeepsTheType) {
    Engine::GameObject& second = Object("Level/Items").CreateChild("SecondBar");
    auto& entity = second.AddComponent<Gameplay::Actors::VisibleEntity>();
    Testing::ReadAuthored(entity, R"({"VisibleType": "BarTable"})");
    // The child was added after the stage was set up, so the holder goes through OnValidate and
    // then Init here with both bars beneath it.
    Holder().OnValidate();
    Holder().Init(locator);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("SecondBar"), std::string::npos) << log.Lines()[0];

    Gameplay::Actors::VisibleEntity* bar = nullptr;
    ASSERT_TRUE(Holder().TryGetEntity(Gameplay::Actors::VisibleType::BarTable, bar));
    // Compares addresses, since both entities have the same type and only the object tells which
    // one was kept.
    EXPECT_EQ(&bar->gameObject(), &Object("Level/Items/Bar"));
}

// Tweens name the transforms they move; a venue whose scene goes away mid-scene takes every tween of its
// actors with it, so none is left to write into a freed object.
class VenueTeardownTest : public LocationTest {};

TEST_F(VenueTeardownTest, AVenueWhoseSceneGoesMidSceneLeavesNoTweenBehind) {
    // Starts a tween in several kinds of actor at once: the location, two spawning entities, a
    // bouncing item and a vehicle.
    Show("Build.Marquee");
    Get<Gameplay::Actors::SimpleSpawning::SpawningEntityBase>("Level/Decor/Cake")
        .Show(Gameplay::VisualData(Mesh("Ball"), {Material("Red")}), [] {});
    Get<Gameplay::Actors::SimpleSpawning::SpawningEntityBase>("Level/Decor/ChairsLeft")
        .Show(Gameplay::VisualData(Mesh("Box"), {Material("Red")}), [] {});
    Get<Gameplay::Actors::VisibleEntity>("Level/Items/Dj").SetActive(true);
    Engine::Transform* spawnPoint = nullptr;
    Get<Gameplay::Actors::Vehicles::VehicleControl>("Road/Vehicles")
        .Move(Gameplay::Actors::Vehicles::VehicleType::Limo, &Object("Arrival").transform(), spawnPoint,
              [] {});
    // Still inside the 0.3 second rise and the 1.5 second drive, so tweens are in flight when the
    // scene goes.
    RunSeconds(0.2);
    // Without live tweens at this point, the zero expected at the end would prove nothing.
    ASSERT_GT(Engine::TweenEngine::Instance().ActiveCount(), 0u);

    // Stopped first, then destroyed. From here on, references into the scene are dangling, so the
    // last check asks only the tween engine, which outlives it.
    scene->Stop();
    scene.reset();
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
}

}  // namespace
