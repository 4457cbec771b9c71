#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "framework/services/saving/IBaseDataSaver.h"

namespace Quillon::Services::Savings {

// Records kept as JSON text under a key, for any type nlohmann::json converts (to_json / from_json).
// A record that is absent, or whose text no longer reads as the type, gives false and a default value;
// the second case is logged.
class JsonSaver {
  public:
    explicit JsonSaver(IBaseDataSaver& baseDataSaver) : m_BaseDataSaver(baseDataSaver) {}

    template <class T>
    bool HasSave(T& saveData, const std::string& id) {
        saveData = T{};
        std::string text;
        if (!m_BaseDataSaver.TryGetString(id, text)) return false;
        try {
            saveData = nlohmann::json::parse(text).get<T>();
            return true;
        } catch (const nlohmann::json::exception& error) {
            Engine::Log::Error("Save " + id + " can't be read: " + error.what());
            saveData = T{};
            return false;
        }
    }

    template <class T>
    void Save(const T& saveData, const std::string& id) {
        m_BaseDataSaver.SetString(id, nlohmann::json(saveData).dump());
    }

  private:
    IBaseDataSaver& m_BaseDataSaver;
};

}  // namespace Quillon::Services::Savings
