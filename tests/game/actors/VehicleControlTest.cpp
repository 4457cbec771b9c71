/*
 * Drives vehicles on a simulated clock and checks where they are, whether they are shown and when
 * their arrival is reported. A test sends a vehicle through a fixture helper that records arrival
 * times, advances the clock, then compares positions with the scene's home and arrival objects.
 * The tests follow one timeline: a limousine arrives at 1.5 seconds, leaves at 3.0 and is hidden
 * at 5.0. They also cover requests that start no drive, a second request during the first, and a
 * reset on the way.
 */
#include "game/actors/vehicles/VehicleControl.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/actors/vehicles/Vehicle.h"
#include "support/CaseName.h"
#include "support/VenueStage.h"

namespace {

using Gameplay::Actors::Vehicles::VehicleControl;
using Gameplay::Actors::Vehicles::VehicleType;

// One simulated frame in seconds, used as slack where an event may land a frame late.
constexpr double Frame = 1.0 / 60.0;

// The fixture's road: a limousine, a spare limousine and a police car at their homes, and the arrival
// point turned to face +x.
class VehicleControlTest : public Testing::VenueStage {
  protected:
    VehicleControl& Control() const { return Get<VehicleControl>("Road/Vehicles"); }
    Engine::Transform& Target() const { return Object("Arrival").transform(); }
    Engine::GameObject& Limo() const { return Object("Road/Vehicles/LimoHome/Limo"); }

    // Returns the spawning point that Move wrote. The variable starts out non-null, so a null
    // result shows that Move cleared it and did not merely leave it alone.
    Engine::Transform* Send(VehicleType type, const Engine::Transform* target) {
        Engine::Transform* spawnPoint = &Object("Arrival").transform();  // overwritten by Move
        Control().Move(type, target, spawnPoint, [this] { arrivedAt.push_back(Now()); });
        return spawnPoint;
    }
    static void ExpectAt(const Engine::GameObject& vehicle, const glm::vec3& position) {
        EXPECT_LT(glm::distance(vehicle.transform().Position(), position), 1e-3f)
            << vehicle.Name() << " at " << vehicle.transform().Position().x << ", "
            << vehicle.transform().Position().z;
    }
    // A vehicle is a child of its home object, so home means a zero local position and the
    // identity rotation; glm's quaternion constructor takes w first.
    void ExpectHome(const Engine::GameObject& vehicle) const {
        EXPECT_FALSE(vehicle.ActiveSelf());
        EXPECT_EQ(vehicle.transform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(vehicle.transform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // One clock time per arrival callback, so the size also tells whether a callback was repeated
    // or came from a cancelled drive.
    std::vector<double> arrivedAt;
};

TEST_F(VehicleControlTest, ALimoArrivesInOneAndAHalfSecondsStandsThenDrivesFifteenUnitsOnAndHides) {
    Engine::Transform* spawnPoint = Send(VehicleType::Limo, &Target());
    EXPECT_EQ(spawnPoint, &Object("Road/Vehicles/LimoHome/Limo/SpawningPoint").transform());
    EXPECT_TRUE(Limo().ActiveSelf());
    EXPECT_NEAR(glm::dot(Limo().transform().Rotation(), Target().Rotation()), 1.0f, 1e-5f)
        << "turned to the target at once";
    EXPECT_TRUE(arrivedAt.empty());

    // The extra frame lets the arrival land even if the summed frame times fall just short of 1.5.
    RunSeconds(1.5 + Frame);
    ASSERT_EQ(arrivedAt.size(), 1u);
    EXPECT_NEAR(arrivedAt[0], 1.5, 1.5 * Frame);
    ExpectAt(Limo(), Target().Position());
    // The clock is now at about 2.9, just before the departure at 3.0; the next two steps take it
    // to about 3.9, on the way out, and 5.1, past the hiding.
    RunSeconds(1.4);
    ExpectAt(Limo(), Target().Position());  // standing
    RunSeconds(1.0);
    EXPECT_GT(Limo().transform().Position().x, 1.0f) << "leaving along its forward, the target's +x";
    EXPECT_TRUE(Limo().ActiveSelf());
    RunSeconds(1.2);
    EXPECT_FALSE(Limo().ActiveSelf());
    ExpectAt(Limo(), Target().Position() + glm::vec3(15.0f, 0.0f, 0.0f));
    EXPECT_EQ(arrivedAt.size(), 1u);
    EXPECT_FALSE(Object("Road/Vehicles/SpareLimoHome/SpareLimo").ActiveSelf()) << "only the first of a type";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// A request that must not start a drive. `logged` tells a deliberate non-request (None) from a
// request that cannot be met, which leaves one line.
struct NoDriveCase {
    const char* name;
    VehicleType type;
    bool withTarget;
    bool logged;
    friend void PrintTo(const NoDriveCase& c, std::ostream* os) { *os << c.name; }
};

class VehicleControlNoDriveTest : public VehicleControlTest,
                                  public ::testing::WithParamInterface<NoDriveCase> {};

TEST_P(VehicleControlNoDriveTest, ReportsTheArrivalAtOnceWithNoSpawningPointAndMovesNothing) {
    const NoDriveCase& c = GetParam();
    Engine::Transform* spawnPoint = Send(c.type, c.withTarget ? &Target() : nullptr);
    EXPECT_EQ(spawnPoint, nullptr);
    ASSERT_EQ(arrivedAt.size(), 1u);
    // The clock has not advanced yet, so time 0 means that the callback ran inside Move itself. A
    // caller waiting for the arrival is therefore not left hanging.
    EXPECT_EQ(arrivedAt[0], 0.0);
    // Gives a drive started by mistake time to show itself.
    RunSeconds(0.5);
    for (const char* path : {"Road/Vehicles/LimoHome/Limo", "Road/Vehicles/SpareLimoHome/SpareLimo",
                             "Road/Vehicles/PoliceHome/Police"})
        ExpectHome(Object(path));
    EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, VehicleControlNoDriveTest,
                         ::testing::Values(NoDriveCase{"None", VehicleType::None, true, false},
                                           NoDriveCase{"ATypeWithoutAVehicle", VehicleType::FireTruck, true,
                                                       true},
                                           NoDriveCase{"NoTarget", VehicleType::Limo, false, true}),
                         Testing::CaseName{});

TEST_F(VehicleControlTest, SentAgainWhileStandingTheVehicleStartsOverAndTheEarlierDriveNeverMovesOrHidesIt) {
    Send(VehicleType::Limo, &Target());
    RunSeconds(2.5);  // arrived at 1.5, would leave at 3.0 and hide at 5.0
    Send(VehicleType::Limo, &Target());
    // Checked before any frame runs: the second request puts the vehicle back at its home at once,
    // and the drive does not continue from the arrival point.
    ExpectAt(Limo(), Object("Road/Vehicles/LimoHome").transform().Position());
    RunSeconds(1.0);  // 3.5: the first drive would be leaving now
    EXPECT_EQ(arrivedAt.size(), 1u);
    RunSeconds(0.5 + Frame);  // 4.0: the second arrival
    ASSERT_EQ(arrivedAt.size(), 2u);
    EXPECT_NEAR(arrivedAt[1], 4.0, 1.5 * Frame);
    ExpectAt(Limo(), Target().Position());
    RunSeconds(1.2);  // 5.2: past the first drive's hiding
    // At 5.2 the first drive would have hidden the vehicle at 5.0, while the second, begun at 2.5,
    // stands until 5.5 and hides it at 7.5.
    EXPECT_TRUE(Limo().ActiveSelf());
    ExpectAt(Limo(), Target().Position());
    RunSeconds(2.5);  // 7.7: the second drive has hidden it
    EXPECT_FALSE(Limo().ActiveSelf());
    EXPECT_EQ(arrivedAt.size(), 2u);
}

TEST_F(VehicleControlTest, AResetSendsTheLastVehicleHomeHiddenAndNothingOfItsDriveHappensLater) {
    Send(VehicleType::PoliceCar, &Target());
    // Well before an arrival at 1.5, so both the movement and the callback are still pending when
    // the reset comes.
    RunSeconds(0.7);
    Control().OnReset();
    ExpectHome(Object("Road/Vehicles/PoliceHome/Police"));
    RunSeconds(5.0);
    ExpectHome(Object("Road/Vehicles/PoliceHome/Police"));
    EXPECT_TRUE(arrivedAt.empty());
}

}  // namespace
