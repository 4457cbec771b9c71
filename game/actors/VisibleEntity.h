#pragma once

#include "engine/scene/Component.h"
#include "game/actors/VisibleType.h"

namespace Gameplay::Actors {

// A venue item of one type (the bar table, the DJ desk...) that an outcome switches on; it stays on until
// the level resets.
class VisibleEntity : public Engine::Component {
  public:
    Actors::VisibleType VisibleType() const { return _visibleType; }

    virtual void SetActive(bool value);

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Actors::VisibleType _visibleType = Actors::VisibleType::BarTable;
};

}  // namespace Gameplay::Actors
