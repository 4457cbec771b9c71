/*
 * Follows whichever level is active and counts level endings in two stages. An event handler
 * queues the level's number and result the moment it ends, and the queue is emptied when a later
 * Update finds the start popup showing, or when the caller flushes it at the end of a run. Both
 * ways go through Flush, so the ended count equals the settled count plus the queue's length.
 */
#include "app/LevelWatcher.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/levels/LevelBase.h"
#include "game/user_interface/start_popup/PopupStart.h"

namespace App {

namespace {

Quillon::Services::ServiceLocator* locatorOf(const Engine::Scene& scene) {
    auto* entry = scene.FindObjectOfType<Quillon::Infrastructure::EntryPoint>(true);
    return entry ? entry->Locator() : nullptr;
}

}  // namespace

LevelWatcher::LevelWatcher(Engine::Scene& scene, std::FILE* out)
    : m_out(out),
      m_popupStart(scene.FindObjectOfType<Gameplay::UserInterface::StartPopup::PopupStart>(true)) {
    if (Quillon::Services::ServiceLocator* locator = locatorOf(scene)) {
        m_levels = locator->GetSingle<Quillon::Services::Levels::ILevelService>();
        m_collectables = locator->GetSingle<Quillon::Services::Collectables::ICollectableService>();
    }
}

// The handlers capture this watcher, so they must be removed before it goes. Each subscribed level
// is reached through a plain pointer and must still exist here, so the watcher has to be destroyed
// before the levels are.
LevelWatcher::~LevelWatcher() {
    for (Subscription& subscription : m_subscriptions) {
        subscription.level->OnCompleted.Remove(subscription.completed);
        subscription.level->OnFailed.Remove(subscription.failed);
    }
}

void LevelWatcher::Update() {
    if (Quillon::Services::Levels::LevelBase* level = m_levels ? m_levels->ActiveLevelEntity() : nullptr) {
        // Update sees the same level on many frames; a second subscription would count one ending
        // twice.
        const bool known = std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
                                       [level](const Subscription& s) { return s.level == level; });
        if (!known) {
            Subscription subscription;
            subscription.level = level;
            subscription.completed = level->OnCompleted.Add([this] { onEnded(true); });
            subscription.failed = level->OnFailed.Add([this] { onEnded(false); });
            m_subscriptions.push_back(subscription);
        }
    }
    // Without a start popup in the scene nothing settles here, and the queue waits for the
    // caller's Flush.
    if (!m_pending.empty() && atStartPopup()) Flush();
}

void LevelWatcher::Flush() {
    for (const Pending& pending : m_pending) print(pending);
    m_settled += static_cast<int>(m_pending.size());
    m_pending.clear();
}

void LevelWatcher::onEnded(bool completed) {
    // The number is taken now because the current level may have moved on by the time the line is
    // printed; earnings are read only at printing, once they are in.
    m_pending.push_back({m_levels ? m_levels->CurrentLevel() : 0, completed});
    ++m_ended;
}

bool LevelWatcher::atStartPopup() const {
    return m_popupStart && m_popupStart->gameObject().ActiveInHierarchy();
}

int LevelWatcher::earnings() const {
    auto* wallet = m_collectables
                       ? m_collectables->GetWallet(Quillon::Services::Collectables::eResource::PlayerEarnings)
                       : nullptr;
    return wallet ? wallet->Amount() : 0;
}

void LevelWatcher::print(const Pending& pending) {
    if (!m_out) return;
    std::fprintf(m_out, "Level %d %s, earnings %d\n", pending.level,
                 pending.completed ? "completed" : "failed", earnings());
    std::fflush(m_out);
}

}  // namespace App
