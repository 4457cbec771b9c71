/*
 * Declares the stateless saver that puts the preference store behind the IBaseDataSaver interface,
 * so that the classes above it depend on the interface alone.
 */
#pragma once

#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

// The data saver straight over the engine's preference store; bools go through StoredBool.
class BaseDataSaver final : public IBaseDataSaver {
  public:
    void SetBool(const std::string& key, bool value) override;
    // Must be paired with SetBool: both go through StoredBool, which decides how a bool is kept.
    bool GetBool(const std::string& key, bool defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool TryGetString(const std::string& key, std::string& value) override;
};

}  // namespace Quillon::Services::Savings
