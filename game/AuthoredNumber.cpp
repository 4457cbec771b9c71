/*
 * Clamps authored numbers to 0 through one template behind the int and float overloads, and falls
 * back to an asset's id when no file is known for it.
 */
#include "game/AuthoredNumber.h"

#include <sstream>

#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace Gameplay {

namespace {

template <class T>
void readAsAtLeastZero(T& value, const std::string& field) {
    if (value >= T(0)) return;  // not a number is not at least 0 either
    // The line is built before the value is overwritten, so a -3 in field "w" logs "w: is -3: read
    // as 0".
    std::ostringstream line;
    line << field << ": is " << value << ": read as 0";
    Engine::Log::Error(line.str());
    value = T(0);
}

}  // namespace

std::string AuthoredFile(const Engine::Asset& asset) {
    std::string file = Engine::Resources::Assets().FileOf(asset.Id());
    return file.empty() ? asset.Id() : file;
}

void ReadAsAtLeastZero(int& value, const std::string& field) {
    readAsAtLeastZero(value, field);
}

void ReadAsAtLeastZero(float& value, const std::string& field) {
    readAsAtLeastZero(value, field);
}

}  // namespace Gameplay
