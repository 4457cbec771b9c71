#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// One way an OutcomeWithStates can play, chosen by its StateType.
template <class T>
class OutcomeState {
  public:
    explicit OutcomeState(T stateType) : _stateType(stateType) {}
    virtual ~OutcomeState() = default;

    T StateType() const { return _stateType; }
    virtual void Implement(std::function<void()> finalAction) = 0;

  private:
    T _stateType;
};

// An outcome whose scene is one of several states, picked by the authored `stateType`. The states are
// built on the first run and kept for the life of the outcome; PrepareRun lets a kind bring what they hold
// up to date before every run. With no state of the type, "State of type {0} wasn't found!" is logged and
// the outcome goes on after MissingStateDelay, so the level is not left waiting.
template <class T>
class OutcomeWithStates : public Outcome {
  public:
    static constexpr float MissingStateDelay = 1.0f;

  protected:
    void Implement(std::function<void()> finalAction) override {
        if (_states.empty()) _states = GetStates();
        PrepareRun();
        for (const std::unique_ptr<OutcomeState<T>>& state : _states) {
            if (state->StateType() != stateType) continue;
            state->Implement(std::move(finalAction));
            return;
        }
        Engine::Log::Error("State of type " + ToString(stateType) + " wasn't found!");
        InvokeLater(MissingStateDelay, std::move(finalAction));
    }

    virtual std::vector<std::unique_ptr<OutcomeState<T>>> GetStates() = 0;
    virtual void PrepareRun() {}

    T stateType{};
    std::vector<std::unique_ptr<OutcomeState<T>>> _states;
};

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
