/*
 * Forwards typed reads and writes by key to the engine's preferences and keeps no state of its
 * own, so separate instances see the same values. Bools take a detour through StoredBool, and
 * strings are read with an explicit check for the key.
 */
#include "framework/services/saving/BaseDataSaver.h"

#include "engine/prefs/Preferences.h"
#include "framework/extensions/StoredBool.h"

namespace Quillon::Services::Savings {

void BaseDataSaver::SetBool(const std::string& key, bool value) {
    Extensions::StoredBool::SetBool(key, value);
}

bool BaseDataSaver::GetBool(const std::string& key, bool defaultValue) {
    return Extensions::StoredBool::GetBool(key, defaultValue);
}

void BaseDataSaver::SetInt(const std::string& key, int value) {
    Engine::Preferences::SetInt(key, value);
}

int BaseDataSaver::GetInt(const std::string& key, int defaultValue) {
    return Engine::Preferences::GetInt(key, defaultValue);
}

void BaseDataSaver::SetFloat(const std::string& key, float value) {
    Engine::Preferences::SetFloat(key, value);
}

float BaseDataSaver::GetFloat(const std::string& key, float defaultValue) {
    return Engine::Preferences::GetFloat(key, defaultValue);
}

void BaseDataSaver::SetString(const std::string& key, const std::string& value) {
    Engine::Preferences::SetString(key, value);
}

bool BaseDataSaver::TryGetString(const std::string& key, std::string& value) {
    value.clear();
    // The key is checked first because the fallback text alone couldn't tell an absent key from a
    // stored empty string.
    if (!Engine::Preferences::HasKey(key)) return false;
    value = Engine::Preferences::GetString(key, "");
    return true;
}

}  // namespace Quillon::Services::Savings
