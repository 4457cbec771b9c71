#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A layout group that stacks its children from top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Engine
