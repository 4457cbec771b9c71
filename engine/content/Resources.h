#pragma once

#include <string>
#include <typeinfo>

#include "engine/content/AssetDatabase.h"

namespace Engine {

// Content by resource path: Load("GameStaticDataService") answers the root asset of
// <content>/Resources/GameStaticDataService.json. Every asset of the content folder is loaded once, when the
// folder is set (see AssetDatabase); Load only looks up, so two loads of one path answer the same asset.
// A miss answers null with one log line; a path that would leave the content folder (absolute, with "..",
// or through a link pointing outside) is refused the same way.
class Resources {
  public:
    // Loads every asset of the folder, replacing what was loaded before; the files that assets name
    // (textures, meshes, sounds: ContentFiles) are found under the same folder.
    static void SetContentRoot(const std::string& dir);
    static const std::string& ContentRoot();

    static Asset* Load(const std::string& path);
    // Null, with one log line, when the asset at the path is not a T.
    template <class T>
    static T* Load(const std::string& path) {
        Asset* asset = Load(path);
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) reportWrongType(path, *asset, typeid(T));
        return typed;
    }

    // The loaded content: assets by id, by class, prefabs by name.
    static AssetDatabase& Assets();

    // Forgets the content folder and everything loaded (tests).
    static void Clear();

  private:
    static void reportWrongType(const std::string& path, const Asset& asset, const std::type_info& expected);
};

}  // namespace Engine
