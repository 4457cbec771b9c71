#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/services/collectables/IWalletAddable.h"
#include "framework/services/collectables/SendingData.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Quillon::Services::Collectables {

class CollectableVisualPart;
class ICollectableWallet;

// Flies a wallet's icons: a fixed set of icons among its descendants (found when the scene is
// validated), launched one after another by a routine on this component, with a delay of DelayBetween
// times the delay curve at launch index / icon count. A flight of n over N icons uses min(n, N) icons;
// with more coins than icons each carries n / N and the last one the remainder too, so the receiver gets
// exactly n. A burst throws at least three icons and adds nothing. The continuation runs once, after the
// flight's last icon has ended.
//
// One flight at a time: a new Send or Burst first settles the running one, crediting every share it has
// not delivered yet at once and running its continuation, so nothing is lost and no caller waits forever.
// Its icons still in the air finish their motion but carry nothing and do not count for the new flight.
class CollectableSender final : public Engine::Component {
  public:
    CollectableSender();
    ~CollectableSender() override;

    void Initialize(ICollectableWallet* wallet, const SendingData& sendingData);
    void Initialize(const SendingData& sendingData);
    // Every icon takes the sprite; null changes nothing.
    void UpdateIcon(Engine::Sprite* sprite);

    // Flies `amount` into the sender's own wallet; an amount below 1 runs `onEnd` at once.
    void Send(const Engine::RectTransform* start, int amount, const Engine::RectTransform* target,
              std::function<void()> onEnd);
    void Send(const Engine::RectTransform* start, int amount, const Engine::RectTransform* target,
              IWalletAddable* walletAddable, std::function<void()> onEnd);
    void Burst(const Engine::RectTransform* start, int amount, std::function<void()> onEnd);
    // Drops the running flight as if it had never started: what it still owed is not credited, its
    // continuation never runs and its icons leave the screen. The level's reset does this, so a flight
    // cut off there cannot land in the next level.
    void ForgetFlight();

    const std::vector<CollectableVisualPart*>& CollectableVisualParts() const {
        return m_CollectableVisualParts;
    }

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Hands one icon's share to the receiver when the icon arrives, unless the flight was settled first.
    class ShareCarrier final : public IWalletAddable {
      public:
        void Add(int amount, bool isNeededAnimation) override;

        IWalletAddable* receiver = nullptr;
        int share = 0;
        bool carrying = false;
    };
    // An icon and what it does for the current flight.
    struct Slot {
        ShareCarrier carrier;
        unsigned flight = 0;  // the flight it flies for; 0 when it counts for none
    };

    void start(const Engine::RectTransform* start, const Engine::RectTransform* target,
               IWalletAddable* receiver, int count, int share, int lastShare, std::function<void()> onEnd);
    Engine::Routine launchRoutine(const Engine::RectTransform* start, const Engine::RectTransform* target,
                                  unsigned flight);
    void launch(int index, const Engine::RectTransform& start, const Engine::RectTransform* target);
    int shareOf(int index) const { return index == m_LaunchCount - 1 ? m_LastShare : m_Share; }
    bool flightPending() const;
    void settleFlight();
    void onEndSending(std::size_t index);
    void subscribe();
    void unsubscribe();

    glm::vec2 m_BurstOffset{0.0f, 0.0f};
    std::vector<CollectableVisualPart*> m_CollectableVisualParts;
    ICollectableWallet* m_Wallet = nullptr;
    SendingData m_SendingData;
    int m_Count = 0;
    std::function<void()> m_OnEndCallback;
    int m_Coroutine = 0;

    std::vector<std::unique_ptr<Slot>> m_Slots;
    std::vector<Engine::Event<>::Token> m_Subscriptions;
    IWalletAddable* m_Receiver = nullptr;
    unsigned m_Flight = 0;
    int m_LaunchCount = 0;
    int m_NextLaunch = 0;
    int m_Share = 0;
    int m_LastShare = 0;
};

}  // namespace Quillon::Services::Collectables
