#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace Testing {

// Binds authored fields written as JSON text onto an object built in a test, as the content loader
// would, resolving asset references by id from `assets` (an unknown id leaves null). For small
// fixtures: an event with its stats, a pool listing those events, a threshold table.
void ReadAuthored(const std::function<void(Engine::FieldVisitor&)>& bind, std::string_view json,
                  const std::map<std::string, Engine::Asset*>& assets = {});

template <class T>
void ReadAuthored(T& target, std::string_view json,
                  const std::map<std::string, Engine::Asset*>& assets = {}) {
    ReadAuthored([&target](Engine::FieldVisitor& f) { target.Fields(f); }, json, assets);
}

}  // namespace Testing
