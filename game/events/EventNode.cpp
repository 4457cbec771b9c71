/*
 * Binds an event node's authored fields, then corrects its stats' weight after loading.
 */
#include "game/events/EventNode.h"

#include "engine/content/Fields.h"
#include "game/AuthoredNumber.h"
#include "game/outcomes/Outcome.h"

namespace Gameplay::Events {

void EventNode::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "Title", _title);
    Engine::Bind(f, "Text", _text);
    Engine::Bind(f, "Stats", _stats);
    f.Field("TriggerAfterTimer", TriggerAfterTimer);
    f.Field("IncludeInPool", IncludeInPool);
    Engine::BindRef(f, "preEvent", preEvent);
    Engine::BindRefs(f, "outcomes", outcomes);
}

void EventNode::OnAfterLoad() {
    // The label joins file, node id and field, so the logged line leads straight to the authored
    // value.
    _stats.ReadWeightSafely(AuthoredFile(*this) + ": " + Id() + ".Stats");
}

}  // namespace Gameplay::Events
