#pragma once

#include "engine/scene/Component.h"
#include "framework/services/collectables/ICollectableWalletComponentProvider.h"

namespace Quillon::Services::Collectables {

// One wallet's HUD element. Its parts are found when the scene is built: the amount is the first text on
// the element or below it, inactive ones included, the sender the first one there, and the target the
// descendant "Icon"; the resource is authored.
class CollectableWalletComponentProvider final : public Engine::Component,
                                                 public ICollectableWalletComponentProvider {
  public:
    Engine::Text* AmountDisplay() const override { return m_AmountDisplay; }
    Engine::RectTransform* AmountRect() const override { return m_AmountRect; }
    Collectables::CollectableSender* CollectableSender() const override { return m_CollectableSender; }
    eResource CollectableType() const override { return m_CollectableType; }
    Engine::RectTransform* TargetTransform() const override { return m_TargetTransform; }
    Engine::GameObject& Visual() const override { return gameObject(); }

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    Engine::Text* m_AmountDisplay = nullptr;
    Engine::RectTransform* m_AmountRect = nullptr;
    Collectables::CollectableSender* m_CollectableSender = nullptr;
    eResource m_CollectableType = eResource::EventBudget;
    Engine::RectTransform* m_TargetTransform = nullptr;
};

}  // namespace Quillon::Services::Collectables
