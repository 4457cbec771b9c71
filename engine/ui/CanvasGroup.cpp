/*
 * Answers questions about a UI object by walking from it up through its ancestors and testing each
 * enabled group on the way. Nothing is cached, so a changed field counts from the next question
 * on.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::CanvasGroup);

namespace Engine {

namespace {
// Stops at the first group that fails the test; an object with no enabled group on its path
// passes.
template <class F>
bool everyGroup(const GameObject& object, F&& test) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !test(*group)) return false;
    return true;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    everyGroup(object, [&](const CanvasGroup& g) {
        alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        // Answering true keeps the walk going to the top, so groups of 0.5 and 0.5 give 0.25.
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return everyGroup(object, [](const CanvasGroup& g) { return g.interactable; });
}

void CanvasGroup::Fields(FieldVisitor& f) {
    f.Field("alpha", alpha);
    f.Field("interactable", interactable);
    f.Field("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
