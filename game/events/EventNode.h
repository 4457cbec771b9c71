#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/IWeightedChanceProvider.h"
#include "game/TextOutput.h"
#include "game/TextOutputWithName.h"
#include "game/events/EventStats.h"
#include "game/events/IEventPresentation.h"

namespace Gameplay::Outcomes {
class Outcome;
}

namespace Gameplay::Events {

// The authored data of an event node: its texts, how it is served, an optional pre-event and the
// answers, one event-popup button each. TriggerAfterTimer applies when an outcome unlocks the event:
// below 0 it joins the random pool, otherwise it waits that many served events.
class EventNode : public Engine::Asset, public IWeightedChanceProvider, public IEventPresentation {
  public:
    int TriggerAfterTimer = -1;
    bool IncludeInPool = true;

    const TextOutput& Title() const override { return _title; }
    const TextOutput& Text() const override { return _text; }
    const EventStats& Stats() const { return _stats; }
    int ChanceWeight() const override { return _stats.ChanceWeight(); }
    bool HasOutcomes() const { return !outcomes.empty(); }
    const std::vector<Outcomes::Outcome*>& Outcomes() const override { return outcomes; }
    // The outcome run before the event popup opens, or null.
    Outcomes::Outcome* PreEvent() const { return preEvent; }

    void Fields(Engine::FieldVisitor& f) override;
    // A negative weight in the stats reads as 0, with one line.
    void OnAfterLoad() override;

  protected:
    Outcomes::Outcome* preEvent = nullptr;
    std::vector<Outcomes::Outcome*> outcomes;

  private:
    TextOutput _title;
    TextOutputWithName _text;
    EventStats _stats;
};

}  // namespace Gameplay::Events
