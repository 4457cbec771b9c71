#include "game/outcomes/behavioral/OutcomeWithoutAnimation.h"

#include <sstream>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/DelayedCall.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::Outcomes::Behavioral::OutcomeWithoutAnimation);

namespace Gameplay::Outcomes::Behavioral {

void OutcomeWithoutAnimation::Fields(Engine::FieldVisitor& f) {
    Outcome::Fields(f);
    f.Field("delay", delay);
}

void OutcomeWithoutAnimation::OnAfterLoad() {
    Outcome::OnAfterLoad();
    if (delay >= 0.0f) return;
    const std::string file = Engine::Resources::Assets().FileOf(Id());
    std::ostringstream line;
    line << (file.empty() ? Id() : file) << ": " << Id() << ".delay: is " << delay << ": read as 0";
    Engine::Log::Error(line.str());
    delay = 0.0f;
}

void OutcomeWithoutAnimation::Implement(std::function<void()> finalAction) {
    if (!finalAction) return;
    Engine::Tweens::DelayedCall(delay, std::move(finalAction));
}

}  // namespace Gameplay::Outcomes::Behavioral
