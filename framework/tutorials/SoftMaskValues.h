#pragma once

namespace Quillon::Tutorials {

// Values of the tutorial mask's soft edge; no tutorial uses one yet.
class SoftMaskValues {
  public:
    virtual ~SoftMaskValues() = 0;
};

inline SoftMaskValues::~SoftMaskValues() = default;

}  // namespace Quillon::Tutorials
