#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Quillon::Utilities {

// A table from an exact class to the one object of that class. A lookup names the class itself: a base
// class or an interface of a stored object finds nothing. A miss logs "Entity of type {0} doesn't exist!"
// and yields null and false. The table does not own its entities.
//
// Built from a ready table, the provider shares that very table, so entries its builder adds later are
// found too. Built from a sequence, each object is keyed by its own run-time class; a class met twice
// keeps its first object and the repeat is logged, and a null entry is skipped.
template <class T>
class EntityProvider {
  public:
    using Map = std::unordered_map<std::type_index, T*>;

    EntityProvider() : m_Entities(std::make_shared<Map>()) {}
    explicit EntityProvider(std::shared_ptr<Map> entities)
        : m_Entities(entities ? std::move(entities) : std::make_shared<Map>()) {}
    explicit EntityProvider(Map entities) : m_Entities(std::make_shared<Map>(std::move(entities))) {}
    explicit EntityProvider(const std::vector<T*>& entities) : m_Entities(std::make_shared<Map>()) {
        for (T* entity : entities) {
            if (!entity) {
                Engine::Log::Error("Entity of type " + Engine::TypeName<T>() + " is null and was skipped!");
                continue;
            }
            if (!m_Entities->try_emplace(typeid(*entity), entity).second)
                Engine::Log::Error("Entity of type " + Engine::TypeName(typeid(*entity)) +
                                   " is already added!");
        }
    }

    template <class TargetType>
    bool TryGetEntity(TargetType*& targetEntity) const {
        T* entity = nullptr;
        TryGetEntity(typeid(TargetType), entity);
        targetEntity = dynamic_cast<TargetType*>(entity);
        return targetEntity != nullptr;
    }

    // The same lookup for a class known only at run time; the entity comes back as the table's type.
    bool TryGetEntity(const std::type_info& type, T*& targetEntity) const {
        auto it = m_Entities->find(type);
        targetEntity = it == m_Entities->end() ? nullptr : it->second;
        if (targetEntity) return true;
        Engine::Log::Error("Entity of type " + Engine::TypeName(type) + " doesn't exist!");
        return false;
    }

  private:
    std::shared_ptr<Map> m_Entities;
};

}  // namespace Quillon::Utilities
