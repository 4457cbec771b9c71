#pragma once

#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings by key, kept in one JSON file. Every set is
// written through at once, atomically (temporary file, flush, rename), so nothing set before the process
// dies is lost. A corrupt file is moved aside (".corrupt" beside it), logged once, and the store starts
// empty. Opened with an empty path it keeps values in memory only (tests).
class Preferences {
public:
    static bool Open(const std::string& path);
    static void Close();
    static const std::string& Path();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace Engine
