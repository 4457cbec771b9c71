#pragma once

#include "game/outcomes/Outcome.h"

namespace Gameplay::Characters {
class Photographer;
}

namespace Gameplay::Outcomes::Spawning {

// The photos of the wedding. A hired photographer (`needPhotographer`) appears at the spawning point,
// wearing headphones and a hat as authored (each switched on or off on every run), walks to the centre
// and stands there; the outcome goes on 0.5 s after the arrival. Without one, a third of the present
// guests (rounded to the nearest whole guest) flash their cameras and the outcome goes on 5 s later.
class PhotographerSelectionOutcome final : public Outcome {
  public:
    static constexpr float ArrivalDelay = 0.5f;
    static constexpr float GuestPhotoDelay = 5.0f;

    void Fields(Engine::FieldVisitor& f) override;

  protected:
    void Implement(std::function<void()> finalAction) override;

  private:
    void OnArrived();

    bool needPhotographer = false;
    bool headohones = false;
    bool hat = false;

    std::function<void()> _finalAction;
    Characters::Photographer* _character = nullptr;
};

}  // namespace Gameplay::Outcomes::Spawning
