/*
 * Drives a walk from entry to arrival. Enter aims the agent and registers a ticket, whose ticks
 * pass through onTicket to UpdateTick while it is live; UpdateTick refreshes the path and calls
 * OnStopped on arrival. Exit clears the target and retires the ticket, which m_tickets keeps alive
 * until a later frame's dispatch.
 */
#include "game/characters/states/MovingStateBase.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/ArrivalSpots.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "game/characters/ICharacter.h"

namespace Gameplay::Characters::States {

MovingStateBase::MovingStateBase(ICharacter& character,
                                 Quillon::Services::Tickable::ITickProcessorService* tickProcessorService)
    : State(character), _tickProcessorService(tickProcessorService) {}

// The processor is gone or going with the scene by now: nothing is told.
MovingStateBase::~MovingStateBase() = default;

Engine::NavMeshAgent* MovingStateBase::_agent() const {
    return _character.Agent();
}

float MovingStateBase::GetTimerTime() {
    return Engine::Random::Range(1.0f, 1.5f);
}

// The target is asked for once per entry, so later refreshes search around that same point even if
// the target has moved since.
void MovingStateBase::Enter() {
    _timer = GetTimerTime();
    _requestedPosition = GetTargetPosition();
    _targetPosition = _requestedPosition;
    if (Engine::NavMeshAgent* agent = _agent()) {
        agent->SetEnabled(true);
        _targetPosition = Engine::ArrivalSpots::Near(_requestedPosition, *agent);
        agent->SetDestination(*_targetPosition);
    }
    // Without a processor the agent is still sent off, but no tick watches for its arrival.
    if (!_tickProcessorService) return;
    auto ticket = std::make_unique<Ticket>();
    ticket->state = this;
    m_liveTicket = ticket.get();
    m_tickets.push_back(std::move(ticket));
    _tickProcessorService->Add(m_liveTicket);
}

void MovingStateBase::Exit() {
    _targetPosition.reset();
    if (!m_liveTicket) return;
    m_liveTicket->live = false;
    // A ticket retired in frame 10 survives a dispatch in frame 10 and is freed by one in frame
    // 11.
    m_liveTicket->retiredFrame = Engine::Time::frameCount();
    _tickProcessorService->Remove(m_liveTicket);
    m_liveTicket = nullptr;
}

void MovingStateBase::onTicket(Ticket& ticket) {
    // Inside a dispatch of this frame: every removal queued in an earlier frame has been applied.
    const long long frame = Engine::Time::frameCount();
    // Copied before the erase, which may free this very ticket; the ticket must not be touched
    // after that.
    const bool live = ticket.live;
    std::erase_if(m_tickets,
                  [frame](const std::unique_ptr<Ticket>& t) { return !t->live && t->retiredFrame < frame; });
    if (live) UpdateTick();
}

void MovingStateBase::TryToUpdatePath() {
    // With 0.01 s left and a 0.02 s frame the timer drops to -0.01 and returns; the refresh comes
    // on the next tick.
    if (_timer >= 0.0f) {
        _timer -= Engine::Time::deltaTime();
        return;
    }
    _timer = GetTimerTime();
    Engine::NavMeshAgent* agent = _agent();
    if (!agent) return;
    // Someone else came to stand on the spot, or set off for it: the walk takes the next free one.
    if (!Engine::ArrivalSpots::IsFree(*_targetPosition, *agent))
        _targetPosition = Engine::ArrivalSpots::Near(_requestedPosition, *agent);
    agent->SetDestination(*_targetPosition);
}

void MovingStateBase::UpdateTick() {
    // Exit empties the target, so this also guards the dereferences in TryToUpdatePath.
    if (!_targetPosition) return;
    TryToUpdatePath();
    if (Engine::NavMeshAgent* agent = _agent()) {
        // The distance is judged only once the path is ready. With no agent at all the walk counts
        // as finished on its first tick.
        if (agent->pathPending()) return;
        if (agent->remainingDistance() > agent->stoppingDistance) return;
        const glm::vec3 velocity = agent->velocity();
        if (agent->hasPath() && glm::dot(velocity, velocity) != 0.0f) return;
    }
    OnStopped();
}

}  // namespace Gameplay::Characters::States
