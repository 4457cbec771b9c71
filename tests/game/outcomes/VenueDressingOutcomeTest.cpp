/*
 * Plays named outcomes on the fixture venue and checks which objects they switch on, when they
 * report that they finished, and whether a reset undoes them. One table of cases feeds two
 * parameterised tests: the first runs each scene past its end, the second resets it halfway.
 * Another table covers outcomes that find nothing to act on, and the last test plays the same
 * outcome twice. The tests step simulated time with `RunSeconds` and then read the stage's
 * `finishedAt` list, whose entries are the finish times in seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/CaseName.h"
#include "support/VenueStage.h"

namespace {

constexpr double Frame = 1.0 / 60.0;

// The fixture venue with every level actor in its reset state; `ExpectResetState` names each part.
class VenueDressingTest : public Testing::VenueStage {
  protected:
    VenueDressingTest() { ResetLevel(); }

    void ExpectResetState() const {
        EXPECT_TRUE(Object("Level/Location/Foundation").ActiveSelf());
        EXPECT_FALSE(Object("Level/Location/Visual").ActiveSelf());
        // The hidden visual has to be flat again, a twentieth of its full height, so a reset that
        // only switched it off halfway through the build would fail here.
        EXPECT_EQ(Object("Level/Location/Visual").transform().LocalScale(), glm::vec3(1.0f, 0.05f, 1.0f));
        // The carpet's own flag is read, because with its parent off it would count as inactive in
        // the hierarchy whatever its own state.
        EXPECT_FALSE(Object("Level/Location/Visual/Carpet").ActiveSelf());
        EXPECT_EQ(
            Get<Engine::MeshRenderer>("Level/Location/VisualGround").sharedMaterial()->GetColor("_ColorIn"),
            glm::vec4(0.5f, 0.7f, 0.4f, 1.0f));
        for (const char* item : {"Level/Items/Bar", "Level/Items/Dj"})
            EXPECT_FALSE(Object(item).ActiveSelf()) << item;
        for (const char* decor : {"Level/Decor/Cake", "Level/Decor/ChairsLeft", "Level/Decor/ChairsRight",
                                  "Level/Decor/Arch", "Level/Decor/Vases"})
            EXPECT_FALSE(Object(decor).ActiveSelf()) << decor;
    }
};

// `finishesAfter` counts seconds from `Play`; `expectStaged` runs once the finish has been
// checked, on the scene as it stands a second later.
struct KindCase {
    const char* name;
    const char* outcome;
    double finishesAfter;
    std::function<void(const Testing::VenueStage&)> expectStaged;
    // GoogleTest finds this through the argument's type and prints the case name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

// Needs the whole chain of parents to be active, while `expectOff` reads the object's own flag. An
// object hidden merely by its parent therefore fails both checks.
void expectOn(const Testing::VenueStage& stage, std::initializer_list<const char*> paths) {
    for (const char* path : paths) EXPECT_TRUE(stage.Object(path).ActiveInHierarchy()) << path;
}
void expectOff(const Testing::VenueStage& stage, std::initializer_list<const char*> paths) {
    for (const char* path : paths) EXPECT_FALSE(stage.Object(path).ActiveSelf()) << path;
}

const std::vector<KindCase>& kindCases() {
    using Stage = Testing::VenueStage;
    // Built on the first call, when GoogleTest collects the parameters. Mesh and material lookups
    // stay inside the lambdas, so they run during a test, with a stage in place.
    static const std::vector<KindCase> cases = {
        {"LocationBuilt", "Build.Marquee", 2.55,
         [](const Stage& s) {
             expectOn(
                 s, {"Level/Location/Visual", "Level/Location/Visual/Carpet", "Level/Location/Visual/Decor"});
             expectOff(s, {"Level/Location/Foundation"});
             EXPECT_EQ(s.Object("Level/Location/Visual").transform().LocalScale(), glm::vec3(1.0f));
         }},
        {"SingleCakeBouncesForOneSecond", "Dress.Cake", 1.0,
         [](const Stage& s) {
             expectOn(s, {"Level/Decor/Cake"});
             expectOff(s, {"Level/Decor/ChairsLeft", "Level/Decor/Arch"});
             EXPECT_EQ(s.MeshOf("Level/Decor/Cake/Target"), Stage::Mesh("Ball"));
             EXPECT_EQ(s.MaterialsOf("Level/Decor/Cake/Target"), std::vector{Stage::Material("Yellow")});
         }},
        {"EveryChairGroupTheFirstReportsAfterThreeSeconds", "Dress.Chairs", 3.0,
         [](const Stage& s) {
             // Both groups are dressed, yet the test accepts exactly one finish, so the second
             // group must not add a report of its own.
             expectOn(s, {"Level/Decor/ChairsLeft", "Level/Decor/ChairsRight"});
             for (const char* chair : {"Level/Decor/ChairsLeft/Chair0", "Level/Decor/ChairsLeft/Chair1",
                                       "Level/Decor/ChairsRight/Chair0"}) {
                 EXPECT_EQ(s.MeshOf(chair), Stage::Mesh("Drum")) << chair;
                 // Compared by distance, since a direction worked out from a rotation can carry
                 // rounding error that exact equality would reject.
                 EXPECT_LT(glm::distance(s.Object(chair).transform().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)),
                           1e-4f)
                     << chair;
             }
         }},
        {"TableOfLooksReportsWithItsFirstMatch", "Dress.ArchThenCake", 1.0,
         [](const Stage& s) {
             expectOn(s, {"Level/Decor/Arch", "Level/Decor/Cake"});
             EXPECT_EQ(s.MaterialsOf("Level/Decor/Arch/Target"), std::vector{Stage::Material("Red")});
             EXPECT_EQ(s.MeshOf("Level/Decor/Cake/Target"), Stage::Mesh("Drum"));
         }},
        {"EmptyTableReportsAtOnce", "Dress.Nothing", 0.0,
         [](const Stage& s) { expectOff(s, {"Level/Decor/Cake"}); }},
        {"VenueItemSwitchedOn", "Switch.Dj", 3.0, [](const Stage& s) { expectOn(s, {"Level/Items/Dj"}); }},
    };
    return cases;
}

class VenueDressingKindTest : public VenueDressingTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(VenueDressingKindTest, StagesItsSceneAndFinishesOnceAfterItsTime) {
    const KindCase& c = GetParam();
    Play(c.outcome);
    // The extra second gives an unwanted second report time to arrive; the build, for example,
    // runs for 3.55 s.
    RunSeconds(c.finishesAfter + 1.0);
    // Asserted rather than expected, because the next line reads the first entry and an empty list
    // has none.
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0], c.finishesAfter, 1.5 * Frame);
    c.expectStaged(*this);
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

TEST_P(VenueDressingKindTest, AResetMidSceneReturnsTheVenueToItsResetStateAndNothingFinishesLater) {
    const KindCase& c = GetParam();
    Play(c.outcome);
    RunSeconds(c.finishesAfter / 2);
    const std::size_t finishedBefore = finishedAt.size();  // at once for the empty table
    ResetLevel();
    ExpectResetState();
    // Four seconds outlast the longest case, 3 s, so a timer that survived the reset would fire
    // within this run, and an animation still going would disturb the state checked below.
    RunSeconds(4.0);
    ExpectResetState();
    EXPECT_EQ(finishedAt.size(), finishedBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VenueDressingKindTest, ::testing::ValuesIn(kindCases()), Testing::CaseName{});

// The time may differ from that of the staged scene: a cake takes 1 s when dressed but 0 s when
// there is no spawner, while the build keeps its 2.55 s and the switch its 3 s.
struct MissingCase {
    const char* name;
    const char* outcome;
    double finishesAfter;
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};

class VenueDressingMissingTest : public VenueDressingTest,
                                 public ::testing::WithParamInterface<MissingCase> {};

// A level with no layout to find an actor in, or a venue item of a type the holder lacks: one line, nothing
// staged, and the outcome still carries on after its kind's time.
TEST_P(VenueDressingMissingTest, LogsOneLineStagesNothingAndStillFinishes) {
    const MissingCase& c = GetParam();
    // The photo box case needs its layout, so that the holder is found and only the item is
    // lacking. The name is wrapped in a string because comparing two `const char*` would compare
    // addresses.
    if (std::string(c.outcome) != "Switch.PhotoBox") level.withLayout = false;
    Play(c.outcome);
    RunSeconds(c.finishesAfter + 1.0);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0], c.finishesAfter, 1.5 * Frame);
    EXPECT_EQ(log.Lines().size(), 1u);
    ExpectResetState();
}

INSTANTIATE_TEST_SUITE_P(Misses, VenueDressingMissingTest,
                         ::testing::Values(MissingCase{"NoLocation", "Build.Marquee", 2.55},
                                           MissingCase{"NoSpawner", "Dress.Cake", 0.0},
                                           MissingCase{"NoSpawnerForATable", "Dress.ArchThenCake", 0.0},
                                           MissingCase{"NoHolder", "Switch.Dj", 3.0},
                                           MissingCase{"NoItemOfTheType", "Switch.PhotoBox", 3.0}),
                         Testing::CaseName{});

TEST_F(VenueDressingTest, AnItemAlreadyOnIsSwitchedOnAgainAndTheOutcomeStillTakesThreeSeconds) {
    Play("Switch.Dj");
    RunSeconds(3.5);
    Play("Switch.Dj");
    RunSeconds(0.05);
    // Three frames into the second play, the bounce must already have moved the deck off this
    // scale.
    EXPECT_NE(Object("Level/Items/Dj/Deck").transform().LocalScale(), glm::vec3(2.0f, 1.0f, 1.0f))
        << "bounces again";
    RunSeconds(3.0);
    ASSERT_EQ(finishedAt.size(), 2u);
    // The first play ends near 3.0 s; the second starts at 3.5 s and ends near 6.5 s, hence a gap
    // of 3.5 s. Both ends can be off by part of a frame, so the tolerance is wider here.
    EXPECT_NEAR(finishedAt[1] - finishedAt[0], 3.5, 2 * Frame);
}

}  // namespace
