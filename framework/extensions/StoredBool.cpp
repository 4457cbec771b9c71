/*
 * Converts between bool and stored int on each call, and asks for the key first so that a stored 0
 * is not mistaken for an absent key.
 */
#include "framework/extensions/StoredBool.h"

#include "engine/prefs/Preferences.h"

namespace Quillon::Extensions {

void StoredBool::SetBool(const std::string& key, bool state) {
    Engine::Preferences::SetInt(key, state ? 1 : 0);
}

bool StoredBool::GetBool(const std::string& key, bool Default) {
    if (!Engine::Preferences::HasKey(key)) return Default;
    return Engine::Preferences::GetInt(key, 0) == 1;
}

}  // namespace Quillon::Extensions
