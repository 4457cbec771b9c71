#pragma once

#include <algorithm>
#include <vector>

namespace Gameplay::Outcomes {

// The nodes (events and outcomes) the start-up preparation is inside of, outermost first. A node that is
// already on the path is not entered again, so a graph whose follow-ups or unlocked events lead back to
// an earlier node is prepared once around the loop instead of forever.
class PreparationPath {
  public:
    // False, and nothing changes, when `node` is already on the path.
    bool Enter(const void* node) {
        if (std::find(_nodes.begin(), _nodes.end(), node) != _nodes.end()) return false;
        _nodes.push_back(node);
        return true;
    }
    void Leave() { _nodes.pop_back(); }

  private:
    std::vector<const void*> _nodes;
};

}  // namespace Gameplay::Outcomes
