#pragma once

#include "engine/scene/Component.h"
#include "framework/services/collectables/IWalletAddable.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

// The completion popup's reward: the amount counted into it so far (the first text on it or below it)
// and the icon its earnings fly from (the descendant "Icon"). Each addition punches the text and the icon.
class RewardDisplay final : public Engine::Component, public Quillon::Services::Collectables::IWalletAddable {
  public:
    int Amount() const { return m_Amount; }
    Engine::RectTransform* Target() const { return m_Target; }

    void ResetAmount();
    void Add(int amount, bool isNeededAnimation) override;

    void OnValidate() override;

  private:
    void PunchTarget(Engine::RectTransform* target);
    void showAmount();

    Engine::Text* display = nullptr;
    Engine::RectTransform* m_Target = nullptr;
    int m_Amount = 0;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
