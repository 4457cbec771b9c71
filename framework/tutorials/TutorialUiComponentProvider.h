#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Quillon::Tutorials {

class TutorialHand;

// The HUD's tutorial objects: the mask (the descendant "Mask") and the pointing hand (the first
// TutorialHand below, inactive ones included), wired when the scene is validated.
class TutorialUiComponentProvider final : public Engine::Component {
  public:
    Engine::RectTransform* Mask() const { return m_Mask; }
    TutorialHand* Hand() const { return m_Hand; }

    void OnValidate() override;

  private:
    void setRefs();

    Engine::RectTransform* m_Mask = nullptr;
    TutorialHand* m_Hand = nullptr;
};

}  // namespace Quillon::Tutorials
