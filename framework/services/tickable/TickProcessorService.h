#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/services/tickable/IFixedUpdateTickable.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "framework/services/tickable/IUpdateTickable.h"
#include "framework/utilities/ICoroutineRunner.h"

namespace Quillon::Services::Tickable {

// The scene component that ticks plain objects: every frame it calls UpdateTick on its per-frame
// members, every fixed step FixedUpdateTick on its fixed-step members.
//
// Add and Remove never touch the member sets; they queue, by the kinds the object implements (both,
// one or neither). At the start of each dispatch of a kind, that kind's queued additions are applied,
// then its queued removals, and both queues are emptied. So a change made during a tick takes effect at
// the next dispatch of that kind, an object removed mid-dispatch is still called if its turn comes
// later, and an object queued for both addition and removal before a dispatch ends up outside, whatever
// the order of the two calls. A member is called at most once per tick; members are called in the order
// they joined, which callers must not rely on.
class TickProcessorService final : public Engine::Component,
                                   public ITickProcessorService,
                                   public Utilities::ICoroutineRunner {
  public:
    Utilities::ICoroutineRunner& CoroutineRunner() override { return *this; }
    void Add(ITickable* tickable) override;
    void Remove(ITickable* tickable) override;

    int StartCoroutine(Engine::Routine routine) override;

    void Update() override;
    void FixedUpdate() override;

  private:
    template <class T>
    struct MemberSet {
        std::vector<T*> order;
        std::unordered_set<T*> members;
        void Insert(T* item);
        void Erase(T* item);
    };
    template <class T>
    static void applyPendingChanges(MemberSet<T>& set, std::vector<T*>& toAdd, std::vector<T*>& toRemove);

    MemberSet<IFixedUpdateTickable> m_FixedUpdateTickables;
    MemberSet<IUpdateTickable> m_UpdateTickables;
    std::vector<IFixedUpdateTickable*> m_FixedUpdateToAdd;
    std::vector<IFixedUpdateTickable*> m_FixedUpdateToRemove;
    std::vector<IUpdateTickable*> m_UpdateToAdd;
    std::vector<IUpdateTickable*> m_UpdateToRemove;
};

}  // namespace Quillon::Services::Tickable
