#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/services/pools/IPool.h"
#include "framework/services/pools/PoolBase.h"
#include "framework/services/pools/PoolEntity.h"

namespace Quillon::Services::Pools {

// A pool of copies of one template entity (m_Preafab). It owns every entity it lists in
// m_SpawnedEntities (those authored there and every copy it made) and never destroys one; the free ones
// wait on a stack, the last returned handed out first. A copy is made only when none is free, so a pool
// grows to its peak use and no further. While the pool is enabled it hears every owned entity's
// OnTakenBack exactly once; enabling it takes every owned entity back, out or not.
template <class T>
class Pool : public PoolBase, public IPool<T> {
    static_assert(std::is_base_of_v<PoolEntity, T>);

  public:
    T* GetPoolable() override {
        if (!m_Entities.empty()) {
            T* entity = m_Entities.back();
            m_Entities.pop_back();
            return entity;
        }
        return createInstance();
    }

    void ResetPool() override {
        m_Entities.clear();
        for (T* entity : m_SpawnedEntities) resetEntity(*entity);
    }

    // Every entity the pool owns, in the order it came to own them.
    const std::vector<T*>& SpawnedEntities() const { return m_SpawnedEntities; }
    std::size_t FreeCount() const { return m_Entities.size(); }

    void Fields(Engine::FieldVisitor& f) override {
        f.Field("m_SpawnAmount", m_SpawnAmount);
        Engine::BindRef(f, "m_Preafab", m_Preafab);
        Engine::BindRefs(f, "m_SpawnedEntities", m_SpawnedEntities);
    }

    void OnValidate() override { std::erase(m_SpawnedEntities, nullptr); }

    void OnEnable() override {
        ResetPool();
        for (T* entity : m_SpawnedEntities) listen(*entity);
    }

    void OnDisable() override {
        for (T* entity : m_SpawnedEntities) entity->OnTakenBack.Remove(*this, &Pool::resetEntity);
    }

  protected:
    void resetEntity(PoolEntity& poolable) override {
        PoolBase::resetEntity(poolable);
        T* entity = dynamic_cast<T*>(&poolable);
        if (entity && std::find(m_Entities.begin(), m_Entities.end(), entity) == m_Entities.end())
            m_Entities.push_back(entity);
    }

  private:
    T* createInstance() {
        if (!m_Preafab) {
            Engine::Log::Error("Pool " + gameObject().Path() + " has no template to copy (m_Preafab)");
            return nullptr;
        }
        T* entity = Engine::Instantiate(*m_Preafab, gameObject());
        if (!entity) return nullptr;
        resetTransform(*entity);
        m_SpawnedEntities.push_back(entity);
        // A disabled pool hears its entities again when it is enabled.
        if (IsActiveAndEnabled()) listen(*entity);
        return entity;
    }

    void listen(T& entity) { entity.OnTakenBack.Add(*this, &Pool::resetEntity); }

    int m_SpawnAmount = 0;
    T* m_Preafab = nullptr;
    std::vector<T*> m_SpawnedEntities;
    std::vector<T*> m_Entities;
};

}  // namespace Quillon::Services::Pools
