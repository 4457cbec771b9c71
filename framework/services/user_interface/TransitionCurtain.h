#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/services/user_interface/ITransitionCurtain.h"

namespace Engine {
class Image;
}

namespace Quillon::Services::UserInterface {

// A full-screen black image over everything: black from the moment the game wakes, faded out when the
// game is ready, and faded in and out around every level reset, each fade 0.35 s. The image is the first
// one on the curtain's object or below it, inactive ones included; it is switched off while transparent.
// Fades are not stopped by later ones: a second transition during a first runs its own pair of fades on
// the same image, and each runs its own callback once. The fade that ends a transition is made after the
// callback has run, so a callback that kills every tween does not leave the screen black.
class TransitionCurtain final : public Engine::Component, public ITransitionCurtain {
  public:
    // At once: the image on, fully opaque (its colour kept).
    void MakeBlack();
    // Fades the image out, then switches it off.
    void FadeOut();
    void Transition(std::function<void()> onBecomeBlack) override;

    void OnValidate() override;

  private:
    void setActiveBackground(bool value);
    void fadeOutWithCallback(const std::function<void()>& callback);
    void hide();

    Engine::Image* m_Background = nullptr;
    static constexpr float m_TransitionTime = 0.35f;
};

}  // namespace Quillon::Services::UserInterface
