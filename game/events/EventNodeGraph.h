#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

// The graph asset that holds the game's event and outcome nodes. The nodes are assets of their own,
// referred to by id; the graph itself carries only an authored flag that nothing reads.
class EventNodeGraph final : public Engine::Asset {
  public:
    bool IsCoreEvent() const { return _isCoreEvent; }

    void Fields(Engine::FieldVisitor& f) override { f.Field("IsCoreEvent", _isCoreEvent); }

  private:
    bool _isCoreEvent = false;
};
