#pragma once

#include <vector>

#include "game/outcomes/behavioral/VehicleArrivingOutcome.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// The newlyweds take their places: the car (`vehicleType`) drives up; when it has arrived the groom walks
// to his standing point and the bride gets out where the car's passengers do (at the spawning point when
// no car drove: she walks in) and walks to hers. When she arrives both turn to face the guests (world
// rotation (0, 180, 0), whether or not the groom has arrived yet) and the outcome goes on 1 s later. A
// bride already present is not listed twice: she is moved to where she gets out.
class NewlywedsArrivingOutcome final : public VehicleArrivingOutcome {
  public:
    static constexpr float CompletionDelay = 1.0f;

  protected:
    void OnVehicleArrived() override;

  private:
    void OnBrideArrived();

    std::vector<Engine::Transform*> _characters;
};

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
