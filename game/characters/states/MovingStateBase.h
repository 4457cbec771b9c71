#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "framework/services/tickable/IUpdateTickable.h"
#include "game/characters/states/State.h"

namespace Engine {
class NavMeshAgent;
}
namespace Quillon::Services::Tickable {
class ITickProcessorService;
}

namespace Gameplay::Characters::States {

// The walking states. Entering one switches the agent on, sends it to GetTargetPosition() (or, when others
// stand on that point or are on their way to it, to the nearest free spot around it) and starts ticking
// every frame; each tick sets the destination again every 1 to 1.5 s of game time (moving to the next
// free spot when the one it had was taken meanwhile) and, once the agent's path is ready, within its
// stopping distance and standing still (or pathless), calls OnStopped. Leaving stops the ticks.
//
// The tick processor applies queued additions before queued removals, so a state that registered itself
// again after a removal still queued would end up outside. Each entry therefore registers a fresh ticket
// and each exit retires the current one: a state left and entered again within one frame is ticked from
// the next dispatch on. A retired ticket ignores the ticks it may still get and is freed once a dispatch
// has certainly dropped it.
class MovingStateBase : public State, public Quillon::Services::Tickable::IUpdateTickable {
  public:
    MovingStateBase(ICharacter& character,
                    Quillon::Services::Tickable::ITickProcessorService* tickProcessorService);
    ~MovingStateBase() override;

    void Enter() override;
    void Exit() override;
    void UpdateTick() override;

  protected:
    virtual glm::vec3 GetTargetPosition() = 0;
    virtual void OnStopped() = 0;

    Engine::NavMeshAgent* _agent() const;

  private:
    struct Ticket final : Quillon::Services::Tickable::IUpdateTickable {
        MovingStateBase* state = nullptr;
        bool live = true;
        long long retiredFrame = 0;
        void UpdateTick() override { state->onTicket(*this); }
    };

    void TryToUpdatePath();
    static float GetTimerTime();
    void onTicket(Ticket& ticket);

    Quillon::Services::Tickable::ITickProcessorService* _tickProcessorService;
    float _timer = 0.0f;
    glm::vec3 _requestedPosition{0.0f};
    // Where the walk ends: the requested position, or a free spot around it (ArrivalSpots).
    std::optional<glm::vec3> _targetPosition;
    std::vector<std::unique_ptr<Ticket>> m_tickets;
    Ticket* m_liveTicket = nullptr;
};

}  // namespace Gameplay::Characters::States
