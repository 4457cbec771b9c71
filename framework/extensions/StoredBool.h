#pragma once

#include <string>

namespace Quillon::Extensions {

// A bool kept in the preference store as an int: 1 for true, 0 for false. A stored key reads true only
// when it holds exactly the int 1 (2, -1 or a text read false); an absent key reads the given default.
class StoredBool {
  public:
    static void SetBool(const std::string& key, bool state);
    static bool GetBool(const std::string& key, bool Default);
};

}  // namespace Quillon::Extensions
