/*
 * Queues registrations by tick kind and applies them at the start of that kind's next dispatch,
 * just before the members are walked. The queues and sets hold plain pointers and own nothing, so
 * an object removed during a walk has to stay alive until that walk ends.
 */
#include "framework/services/tickable/TickProcessorService.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Tickable::TickProcessorService);

namespace Quillon::Services::Tickable {

template <class T>
void TickProcessorService::MemberSet<T>::Insert(T* item) {
    // The set refuses a duplicate, so adding an object twice leaves one entry in the order list
    // and one call per tick.
    if (members.insert(item).second) order.push_back(item);
}

template <class T>
void TickProcessorService::MemberSet<T>::Erase(T* item) {
    // Removing an object that is not a member erases nothing from the set and skips the list. This
    // check also ensures that find succeeds, since erasing at end() would be undefined.
    if (members.erase(item) != 0) order.erase(std::find(order.begin(), order.end(), item));
}

template <class T>
void TickProcessorService::applyPendingChanges(MemberSet<T>& set, std::vector<T*>& toAdd,
                                               std::vector<T*>& toRemove) {
    for (T* item : toAdd) set.Insert(item);
    toAdd.clear();
    for (T* item : toRemove) set.Erase(item);
    toRemove.clear();
}

void TickProcessorService::Add(ITickable* tickable) {
    // ITickable is a virtual base, so the way down to a tick kind needs dynamic_cast; static_cast
    // would not compile. A null argument gives null in both casts and queues nothing.
    if (auto* fixed = dynamic_cast<IFixedUpdateTickable*>(tickable)) m_FixedUpdateToAdd.push_back(fixed);
    if (auto* update = dynamic_cast<IUpdateTickable*>(tickable)) m_UpdateToAdd.push_back(update);
}

void TickProcessorService::Remove(ITickable* tickable) {
    if (auto* fixed = dynamic_cast<IFixedUpdateTickable*>(tickable)) m_FixedUpdateToRemove.push_back(fixed);
    if (auto* update = dynamic_cast<IUpdateTickable*>(tickable)) m_UpdateToRemove.push_back(update);
}

int TickProcessorService::StartCoroutine(Engine::Routine routine) {
    // The qualified name calls the base class's version; without it this override would call
    // itself without end.
    return Component::StartCoroutine(std::move(routine));
}

void TickProcessorService::FixedUpdate() {
    applyPendingChanges(m_FixedUpdateTickables, m_FixedUpdateToAdd, m_FixedUpdateToRemove);
    // Ticks only queue changes, so the member list stays as it is while it is walked.
    for (IFixedUpdateTickable* tickable : m_FixedUpdateTickables.order) tickable->FixedUpdateTick();
}

void TickProcessorService::Update() {
    applyPendingChanges(m_UpdateTickables, m_UpdateToAdd, m_UpdateToRemove);
    for (IUpdateTickable* tickable : m_UpdateTickables.order) tickable->UpdateTick();
}

}  // namespace Quillon::Services::Tickable
