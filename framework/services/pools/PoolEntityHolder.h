#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/services/pools/IHeldEntity.h"
#include "framework/services/pools/PoolEntity.h"

namespace Quillon::Services::Pools {

// A pooled object that shows one of its child entities at a time, chosen by type. The holder stays out of
// its pool while the entity it shows is on; when that entity says it is hidden, the holder goes back.
// Asking for a type none of its children has logs and shows nothing; asking again replaces the entity
// shown, and the holder stops hearing the one it replaced.
template <class TEntity, class TEntityType>
class PoolEntityHolder : public PoolEntity {
    static_assert(std::is_base_of_v<IHeldEntity<TEntityType>, TEntity>);

  public:
    TEntity* GetEntity(TEntityType entityType) {
        TEntity* found = nullptr;
        for (TEntity* entity : m_Entities)
            if (entity->EntityType() == entityType) {
                found = entity;
                break;
            }
        if (!found) {
            Engine::Log::Error("There isn't any entity with type " + typeText(entityType) + "!");
            return nullptr;
        }
        forgetCurrent();
        m_CurrentEntity = found;
        heldOf(*m_CurrentEntity).onHidden.Add(*this, &PoolEntityHolder::onEntityHidden);
        gameObject().SetActive(true);
        return m_CurrentEntity;
    }

    TEntity* CurrentEntity() const { return m_CurrentEntity; }

    void OnValidate() override { m_Entities = gameObject().template GetComponentsInChildren<TEntity>(true); }

    void OnDisable() override {
        if (!m_CurrentEntity) return;
        TEntity* entity = m_CurrentEntity;
        forgetCurrent();
        entity->gameObject().SetActive(false);
    }

  private:
    static IHeldEntity<TEntityType>& heldOf(TEntity& entity) { return entity; }

    static std::string typeText(TEntityType type) {
        if constexpr (std::is_enum_v<TEntityType>)
            return std::to_string(static_cast<long long>(type));
        else
            return std::to_string(type);
    }

    void forgetCurrent() {
        if (!m_CurrentEntity) return;
        heldOf(*m_CurrentEntity).onHidden.Remove(*this, &PoolEntityHolder::onEntityHidden);
        m_CurrentEntity = nullptr;
    }

    void onEntityHidden() {
        forgetCurrent();
        takeBack();
    }

    std::vector<TEntity*> m_Entities;
    TEntity* m_CurrentEntity = nullptr;
};

}  // namespace Quillon::Services::Pools
