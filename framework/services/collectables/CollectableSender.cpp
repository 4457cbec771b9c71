/*
 * Splits an amount into shares, launches a wallet's icons with them one after another and reports
 * when the flight is over. Send and Burst choose how many icons fly, start settles any pending
 * flight and records the new one, and launchRoutine calls launch for each icon. Shares come back
 * through the slot's carrier, and ends come back through onEndSending, which counts down to the
 * continuation. The flight number ties this together: the routine and the slots act for a flight
 * only while their number equals m_Flight. OnValidate has to fill the icon list before OnEnable
 * subscribes to it.
 */
#include "framework/services/collectables/CollectableSender.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/ICollectableWallet.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Collectables::CollectableSender);

namespace Quillon::Services::Collectables {

namespace {
// A burst for 1 coin asks for 3 icons, but a sender with only 2 throws 2.
constexpr int kLeastBurst = 3;
}

// The flag falls before the receiver is called, so if the receiver's reaction settles this flight,
// settleFlight no longer counts this share and it is paid once.
void CollectableSender::ShareCarrier::Add(int amount, bool isNeededAnimation) {
    if (!carrying) return;
    carrying = false;
    if (receiver) receiver->Add(amount, isNeededAnimation);
}

CollectableSender::CollectableSender() = default;
CollectableSender::~CollectableSender() = default;

void CollectableSender::Fields(Engine::FieldVisitor& f) {
    f.Field("m_BurstOffset", m_BurstOffset);
}

void CollectableSender::OnValidate() {
    m_CollectableVisualParts = gameObject().GetComponentsInChildren<CollectableVisualPart>(true);
    // Slot i belongs to icon i. Each slot has its own allocation, so the carrier an icon's
    // sequence refers to stays put when the vector grows.
    m_Slots.clear();
    for (std::size_t i = 0; i < m_CollectableVisualParts.size(); ++i)
        m_Slots.push_back(std::make_unique<Slot>());
}

void CollectableSender::OnEnable() {
    subscribe();
}

void CollectableSender::OnDisable() {
    unsubscribe();
}

// The settings are copied, and launch hands the icons this copy, so the pointer each icon keeps
// does not depend on the caller's object.
void CollectableSender::Initialize(ICollectableWallet* wallet, const SendingData& sendingData) {
    m_Wallet = wallet;
    m_SendingData = sendingData;
    for (CollectableVisualPart* part : m_CollectableVisualParts) part->SetBurstOffset(m_BurstOffset);
}

// Without a wallet of its own the sender credits only a receiver passed to Send.
void CollectableSender::Initialize(const SendingData& sendingData) {
    Initialize(nullptr, sendingData);
}

void CollectableSender::UpdateIcon(Engine::Sprite* sprite) {
    if (!sprite) return;
    for (CollectableVisualPart* part : m_CollectableVisualParts)
        if (Engine::Image* icon = part->Icon()) icon->sprite = sprite;
}

void CollectableSender::Send(const Engine::RectTransform* start, int amount,
                             const Engine::RectTransform* target, std::function<void()> onEnd) {
    if (amount > 0) {
        Send(start, amount, target, m_Wallet, std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

void CollectableSender::Send(const Engine::RectTransform* start, int amount,
                             const Engine::RectTransform* target, IWalletAddable* walletAddable,
                             std::function<void()> onEnd) {
    if (amount < 1) {
        if (onEnd) onEnd();
        return;
    }
    const int icons = static_cast<int>(m_CollectableVisualParts.size());
    const int count = std::min(amount, icons);
    // With 10 icons, 4 coins fly as 4 icons of 1. 23 coins give a share of 2 and a last share of 2
    // + 3 = 5, and 9 * 2 + 5 = 23.
    int share = 1;
    int lastShare = 1;
    if (amount > icons && icons > 0) {
        share = amount / icons;
        lastShare = share + amount % icons;
    }
    if (count == 0 || !start || !target) {
        // Nothing can fly: the amount arrives at once, so whoever waits on it goes on.
        if (icons == 0) Engine::Log::Error("Collectable sender " + gameObject().Path() + " has no icons!");
        while (flightPending()) settleFlight();
        // The earlier flight is settled by now, so its amount and continuation come before this
        // one's.
        if (walletAddable) walletAddable->Add(amount, false);
        if (onEnd) onEnd();
        return;
    }
    this->start(start, target, walletAddable, count, share, lastShare, std::move(onEnd));
}

void CollectableSender::Burst(const Engine::RectTransform* start, int amount, std::function<void()> onEnd) {
    const int icons = static_cast<int>(m_CollectableVisualParts.size());
    const int count = std::min(amount < kLeastBurst ? kLeastBurst : amount, icons);
    if (count == 0 || !start) {
        if (icons == 0) Engine::Log::Error("Collectable sender " + gameObject().Path() + " has no icons!");
        while (flightPending()) settleFlight();
        if (onEnd) onEnd();
        return;
    }
    // A null target makes launch burst the icons around the start with empty carriers.
    this->start(start, nullptr, nullptr, count, 0, 0, std::move(onEnd));
}

void CollectableSender::start(const Engine::RectTransform* start, const Engine::RectTransform* target,
                              IWalletAddable* receiver, int count, int share, int lastShare,
                              std::function<void()> onEnd) {
    // Settling runs the earlier continuation, which may itself start a flight here: settle that too.
    while (flightPending()) settleFlight();

    static unsigned s_flights = 0;
    // The counter is shared by all senders. Zero means no flight, so it is skipped when the
    // counter wraps.
    if (++s_flights == 0) ++s_flights;
    m_Flight = s_flights;
    m_Receiver = receiver;
    m_LaunchCount = count;
    m_NextLaunch = 0;
    m_Share = share;
    m_LastShare = lastShare;
    // m_Count falls as icons end, while m_LaunchCount keeps the full number, which shareOf needs
    // to find the last icon.
    m_Count = count;
    m_OnEndCallback = std::move(onEnd);
    m_Coroutine = StartCoroutine(launchRoutine(start, target, m_Flight));
}

Engine::Routine CollectableSender::launchRoutine(const Engine::RectTransform* start,
                                                 const Engine::RectTransform* target, unsigned flight) {
    // The count is kept locally, and the loop stops once another flight has taken over m_Flight.
    const int count = m_LaunchCount;
    for (int i = 0; i < count && flight == m_Flight; ++i) {
        launch(i, *start, target);
        m_NextLaunch = i + 1;
        // With 4 icons the curve is read at 0, 0.25, 0.5 and 0.75, never at 1.
        const float delay =
            m_SendingData.DelayBetween *
            m_SendingData.DelayCurve.Evaluate(static_cast<float>(i) / static_cast<float>(count));
        if (delay != 0.0f) co_await Engine::WaitForSeconds{delay};
    }
    // If the flight has changed, the stored id is no longer this routine's to clear.
    if (flight == m_Flight) m_Coroutine = 0;
}

void CollectableSender::launch(int index, const Engine::RectTransform& start,
                               const Engine::RectTransform* target) {
    CollectableVisualPart& part = *m_CollectableVisualParts[static_cast<std::size_t>(index)];
    Slot& slot = *m_Slots[static_cast<std::size_t>(index)];
    const Engine::RectTransform& home = target ? *target : start;
    // The parent changes before Initialize, which sets rotation and scale relative to the parent.
    part.gameObject().SetParent(&home.gameObject(), true);
    // This also kills a sequence left from a settled flight. Its callback refers to the same
    // carrier and would otherwise use up the new share with the old value.
    part.Initialize(start, m_SendingData);
    slot.flight = m_Flight;
    if (target) {
        slot.carrier.receiver = m_Receiver;
        slot.carrier.share = shareOf(index);
        slot.carrier.carrying = true;
        part.MoveTo(*target, slot.carrier, slot.carrier.share);
    } else {
        slot.carrier.carrying = false;
        part.Burst();
    }
}

// A flight without a continuation stays pending until its last icon ends, because its slots still
// carry its number.
bool CollectableSender::flightPending() const {
    if (m_NextLaunch < m_LaunchCount || m_OnEndCallback) return true;
    if (m_Flight == 0) return false;
    return std::any_of(m_Slots.begin(), m_Slots.end(),
                       [this](const auto& slot) { return slot->flight == m_Flight; });
}

void CollectableSender::settleFlight() {
    if (m_Coroutine) StopCoroutine(m_Coroutine);
    m_Coroutine = 0;

    long long undelivered = 0;
    // Icons not yet launched owe their computed share, and icons in the air owe what their carrier
    // holds. If 23 coins on 10 icons are cut after 4 launches and 1 delivery, that is 15 + 6 = 21,
    // and 2 have already arrived.
    for (int i = m_NextLaunch; i < m_LaunchCount; ++i) undelivered += shareOf(i);
    for (auto& slot : m_Slots) {
        if (m_Flight == 0 || slot->flight != m_Flight) continue;
        if (slot->carrier.carrying) undelivered += slot->carrier.share;
        slot->carrier.carrying = false;
        slot->flight = 0;
    }
    m_NextLaunch = m_LaunchCount;
    m_Flight = 0;
    // All state is cleared before the calls below, since the receiver or the continuation may
    // start a new flight on this sender.
    IWalletAddable* receiver = std::exchange(m_Receiver, nullptr);
    std::function<void()> onEnd = std::exchange(m_OnEndCallback, nullptr);

    if (receiver && undelivered > 0) receiver->Add(static_cast<int>(undelivered), false);
    if (onEnd) onEnd();
}

void CollectableSender::ForgetFlight() {
    if (m_Coroutine) StopCoroutine(m_Coroutine);
    m_Coroutine = 0;
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Slot& slot = *m_Slots[i];
        if (m_Flight != 0 && slot.flight == m_Flight && i < m_CollectableVisualParts.size())
            m_CollectableVisualParts[i]->gameObject().SetActive(false);
        // Should a hidden icon's sequence still run, its empty carrier pays nothing and its zero
        // flight keeps onEndSending from counting it.
        slot.carrier.carrying = false;
        slot.flight = 0;
    }
    m_NextLaunch = m_LaunchCount;
    m_Flight = 0;
    m_Receiver = nullptr;
    m_OnEndCallback = nullptr;
}

void CollectableSender::onEndSending(std::size_t index) {
    Slot& slot = *m_Slots[index];
    if (m_Flight == 0 || slot.flight != m_Flight) return;
    slot.flight = 0;
    if (!m_OnEndCallback) return;
    if (--m_Count <= 0) {
        // The continuation is taken out before it runs, so a Send made inside it finds no pending
        // flight and cannot run it twice.
        std::function<void()> onEnd = std::exchange(m_OnEndCallback, nullptr);
        onEnd();
    }
}

void CollectableSender::subscribe() {
    // Dropping the old tokens first keeps a repeated enable from counting each icon's end twice.
    unsubscribe();
    for (std::size_t i = 0; i < m_CollectableVisualParts.size(); ++i)
        m_Subscriptions.push_back(
            m_CollectableVisualParts[i]->OnEndSending.Add([this, i] { onEndSending(i); }));
}

void CollectableSender::unsubscribe() {
    for (std::size_t i = 0; i < m_Subscriptions.size() && i < m_CollectableVisualParts.size(); ++i)
        m_CollectableVisualParts[i]->OnEndSending.Remove(m_Subscriptions[i]);
    m_Subscriptions.clear();
}

}  // namespace Quillon::Services::Collectables
