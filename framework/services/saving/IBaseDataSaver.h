#pragma once

#include <string>

namespace Quillon::Services::Savings {

// Typed values by key in the preference store. Getters answer the given default when the key is absent;
// every setter has stored its value by the time it returns.
class IBaseDataSaver {
  public:
    virtual ~IBaseDataSaver() = default;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The stored text and true; or the empty text and false when the key is absent.
    virtual bool TryGetString(const std::string& key, std::string& value) = 0;
};

}  // namespace Quillon::Services::Savings
