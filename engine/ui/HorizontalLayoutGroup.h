#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A layout group that lines its children up from left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Engine
