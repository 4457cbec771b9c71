/*
 * Runs an outcome as nested callbacks, built from the end backwards: Execute settles what comes
 * last, executionChain puts the reactions and the delay in front of it, and the summary and
 * Implement are wrapped around that. Init comes first, since _serviceLocator is null until then.
 * The callbacks keep plain references to the occasion and the outcomes, so these must stay alive
 * until the last callback has run.
 */
#include "game/outcomes/Outcome.h"

#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeName.h"
#include "engine/tween/DelayedCall.h"
#include "game/WeightedRandomSelector.h"
#include "game/events/Event.h"
#include "game/occasions/IOccasion.h"
#include "game/outcomes/IOutcomeSummaryPopupOpener.h"
#include "game/outcomes/PreparationPath.h"
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"
#include "game/user_interface/info_popups/OutcomeSummaryData.h"

namespace Gameplay::Outcomes {

namespace {
// The class-wide events outlive every outcome: a fresh process has no subscribers.
void forgetSubscribers() {
    Outcome::OnStarted.Clear();
    Outcome::OnCompleted.Clear();
    Outcome::OnReaction.Clear();
    Outcome::OnSpecificReaction.Clear();
}
}  // namespace

ENGINE_REGISTER_GLOBAL_RESET(&forgetSubscribers);

namespace {

// Opens the summary, or, when the occasion has no opener (play has not started), goes straight on so
// the outcome still ends.
void openSummary(Occasions::IOccasion& occasion, const Outcome& target, std::function<void()> onClosed) {
    IOutcomeSummaryPopupOpener* opener = occasion.OutcomeSummaryPopupOpener();
    if (!opener) {
        Engine::Log::Error("There is no summary popup opener for outcome " + target.Id());
        if (onClosed) onClosed();
        return;
    }
    opener->Open(UserInterface::InfoPopups::OutcomeSummaryData(target), std::move(onClosed));
}

}  // namespace

void Outcome::Init(const Quillon::Services::IServiceLocator& serviceLocator, const TextOutput& title) {
    PreparationPath path;
    Init(serviceLocator, title, path);
}

void Outcome::Init(const Quillon::Services::IServiceLocator& serviceLocator, const TextOutput& title,
                   PreparationPath& path) {
    // A refused node returns before Leave, so each Leave matches one successful Enter.
    if (!path.Enter(this)) return;
    _serviceLocator = &serviceLocator;
    _title = title;
    for (Outcome* followUp : outcomeProbabilities)
        if (followUp && followUp != this) followUp->Init(serviceLocator, title, path);
    for (Events::Event* event : possibleEvents)
        if (event) event->InitOutcomes(serviceLocator, path);
    path.Leave();
}

void Outcome::Execute(Occasions::IOccasion& occasion, std::function<void()> onCompleted) {
    Engine::Trace::Record("outcome", {{"name", Engine::ShortTypeName(typeid(*this))}});
    occasion.AddPossibleEvents(possibleEvents);
    OnStarted.Invoke();

    std::function<void()> continuation = std::move(onCompleted);
    const Outcome* selected = nullptr;
    if (!outcomeProbabilities.empty()) {
        // A null draw leaves the continuation as given, as if there were no follow-ups.
        Outcome* drawn = WeightedRandomSelector::GetRandom(outcomeProbabilities);
        if (dynamic_cast<Behavioral::OutcomeWithoutAnimation*>(drawn)) {
            selected = drawn;
        } else if (drawn) {
            // Passing the caller's continuation down defers it to the end of the chain: if A draws
            // B, B runs it, or hands it on to its own follow-up, and A does not.
            continuation = [drawn, &occasion, then = std::move(continuation)] {
                drawn->Execute(occasion, then);
            };
        }
    }
    // It is empty here only when no follow-up will run and the caller gave nothing, so a chain of
    // A, then B raises OnCompleted once, from B.
    if (!continuation) continuation = [] { OnCompleted.Invoke(); };

    const Outcome& target = selected ? *selected : *this;
    std::function<void()> chain = executionChain(target, std::move(continuation));

    if (!NeedSummary() && !selected) return Implement(std::move(chain));
    // The target decides when the summary shows, but the scene played by Implement is still this
    // outcome's own.
    if (target.ShowSummaryBeforeImplementation()) {
        openSummary(occasion, target, [this, chain = std::move(chain)] { Implement(chain); });
        return;
    }
    Implement([&occasion, &target, chain = std::move(chain)] { openSummary(occasion, target, chain); });
}

void Outcome::InvokeLater(float seconds, std::function<void()> action) {
    if (action) Engine::Tweens::DelayedCall(seconds, std::move(action));
}

std::function<void()> Outcome::executionChain(const Outcome& target,
                                              std::function<void()> continuation) const {
    return [delay = reactionDelay, &target, continuation = std::move(continuation)] {
        // The delay is scheduled before the reactions are raised, and it is this outcome's own
        // even when target is a drawn follow-up that lends its reactions.
        Engine::Tweens::DelayedCall(delay, continuation);
        if (target.NeedSpecificCharacterReaction()) {
            const SpecificReactionTable& reactions = target.SpecificCharacterReactions();
            for (Characters::CharacterType type : reactions.Keys())
                OnSpecificReaction.Invoke(type, reactions.At(type));
        }
        OnReaction.Invoke(target.CharacterReactionData());
    };
}

}  // namespace Gameplay::Outcomes
