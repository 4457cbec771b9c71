#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/TextOutput.h"
#include "game/outcomes/OutcomeNode.h"

namespace Quillon::Services {
class IServiceLocator;
}
namespace Gameplay::Occasions {
class IOccasion;
}

namespace Gameplay::Outcomes {

class PreparationPath;

// The executable outcome. Each outcome kind derives it and plays its scene in Implement, invoking the
// final action exactly once when the scene is done, and only when one is given. Start-up hands every
// outcome the service locator (kinds fetch their services when they run) and the title of its event.
//
// One execution, in order: the unlocked events join the occasion; OnStarted; a weighted follow-up is
// drawn; the summary (when shown before the scene); the scene; the summary (when shown after); the
// reactions; this outcome's reaction delay in real time; then the drawn follow-up's own execution, the
// given continuation, or OnCompleted when there is neither. A drawn OutcomeWithoutAnimation is never run:
// it lends this outcome its summary, resources and reactions (and forces the summary on). A level reset
// kills the pending delay, so nothing follows.
class Outcome : public OutcomeNode {
  public:
    // Class-wide: one list of subscribers for every outcome.
    inline static Engine::Event<> OnStarted;
    inline static Engine::Event<> OnCompleted;
    inline static Engine::Event<const Characters::Reactions::CharacterReactionData&> OnReaction;
    inline static Engine::Event<Characters::CharacterType, Characters::Reactions::ReactionType>
        OnSpecificReaction;

    const TextOutput& Title() const { return _title; }

    // Start-up: keeps the locator and the title, and prepares the follow-ups (but the outcome itself)
    // and the outcomes of the unlocked events, which take their own event's title. A node already being
    // prepared further up is skipped, so a loop in the graph ends.
    void Init(const Quillon::Services::IServiceLocator& serviceLocator, const TextOutput& title);
    void Init(const Quillon::Services::IServiceLocator& serviceLocator, const TextOutput& title,
              PreparationPath& path);

    // Runs the outcome; `onCompleted` may be empty. Each run writes an "outcome" trace line with the
    // kind's class name.
    void Execute(Occasions::IOccasion& occasion, std::function<void()> onCompleted);

  protected:
    virtual void Implement(std::function<void()> finalAction) = 0;
    // Invokes `action` once, `seconds` of real time from now (a level reset drops it); nothing when there
    // is no action.
    static void InvokeLater(float seconds, std::function<void()> action);

    const Quillon::Services::IServiceLocator* _serviceLocator = nullptr;

  private:
    // The reactions of `target` now, then `continuation` after this outcome's reaction delay.
    std::function<void()> executionChain(const Outcome& target, std::function<void()> continuation) const;

    TextOutput _title;
};

}  // namespace Gameplay::Outcomes
