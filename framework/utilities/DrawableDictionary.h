#pragma once

namespace Quillon::Utilities {

// The common base of every serializable dictionary, whatever its key and value types.
class DrawableDictionary {
  public:
    virtual ~DrawableDictionary() = default;
};

}  // namespace Quillon::Utilities
