/*
 * Reads an authored delay, clamps it after loading and, when run, hands the final action to a
 * delayed call.
 */
#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/tween/DelayedCall.h"
#include "game/AuthoredNumber.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation);

namespace Gameplay::Outcomes::Behavioral {

void OutcomeWithoutAnimation::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("delay", delay);
}

void OutcomeWithoutAnimation::OnAfterLoad() {
    Outcome::OnAfterLoad();
    // Runs after the base has loaded, and names the file, the outcome's id and the field so that a
    // bad number can be traced to its source.
    ReadAsAtLeastZero(delay, AuthoredFile(*this) + ": " + Id() + ".delay");
}

void OutcomeWithoutAnimation::Implement(std::function<void()> finalAction) {
    // With no action to carry on with, no timer is started.
    if (!finalAction) return;
    Engine::Tweens::DelayedCall(delay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::Behavioral
