#pragma once

#include <functional>
#include <string>

#include "engine/content/Fields.h"

namespace Engine {
class AssetDatabase;
}

namespace Testing {

// Binds the fields `bind` visits from a JSON literal, as content would (the file is "test.json"). Asset
// references resolve against `assets` when it is given, and are left unresolved otherwise.
void ReadJson(const std::function<void(Engine::FieldVisitor&)>& bind, const std::string& text,
              const Engine::AssetDatabase* assets = nullptr);

// The same for an asset or a plain row.
template <class T>
void ReadJson(T& target, const std::string& text, const Engine::AssetDatabase* assets = nullptr) {
    ReadJson([&target](Engine::FieldVisitor& f) { target.Fields(f); }, text, assets);
}

}  // namespace Testing
