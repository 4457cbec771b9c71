#pragma once

#include <string>

namespace Engine {
class Asset;
}

namespace Gameplay {

// Where a log line about an authored field of `asset` points: its content file, or its id when it was
// not loaded from one.
std::string AuthoredFile(const Engine::Asset& asset);

// A weight, a count or a time that has no meaning below 0 (nor as not-a-number): such a value is read as
// 0, with one line "<field>: is <value>: read as 0".
void ReadAsAtLeastZero(int& value, const std::string& field);
void ReadAsAtLeastZero(float& value, const std::string& field);

}  // namespace Gameplay
