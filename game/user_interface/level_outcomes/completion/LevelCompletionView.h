#pragma once

#include <functional>

#include "game/user_interface/level_outcomes/LevelOutcomeViewBase.h"

namespace Engine {
class Text;
}
namespace Quillon::Services::Collectables {
class CollectableSender;
}

namespace Gameplay::UserInterface::LevelOutcomes::Completion {

class RewardDisplay;

// The view of the completion popup: besides the outcome panel, the reward display (the first one below
// the view), the description label (the descendant "Description"), the rating of the saved budget (the
// descendant "Evaluation", optional) and a flying-icon sender. When the panel's fade-in ends it runs the
// continuation given by Set.
class LevelCompletionView final : public LevelOutcomeViewBase {
  public:
    Completion::RewardDisplay* RewardDisplay() const { return m_RewardDisplay; }
    Engine::Text* Description() const { return m_Description; }
    Engine::Text* Evaluation() const { return m_Evaluation; }
    Quillon::Services::Collectables::CollectableSender* CollectableSender() const {
        return m_CollectableSender;
    }

    void Set(std::function<void()> onOpen) { _onOpen = std::move(onOpen); }

    void SetRefs() override;

  protected:
    void OnEndOpeningAnimation() override;

  private:
    Completion::RewardDisplay* m_RewardDisplay = nullptr;
    Engine::Text* m_Description = nullptr;
    Engine::Text* m_Evaluation = nullptr;
    Quillon::Services::Collectables::CollectableSender* m_CollectableSender = nullptr;
    std::function<void()> _onOpen;
};

}  // namespace Gameplay::UserInterface::LevelOutcomes::Completion
