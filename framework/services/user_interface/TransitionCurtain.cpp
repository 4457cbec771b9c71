/*
 * Drives one image through its alpha and its object's active flag. A transition chains its steps
 * by tween completions: fade to opaque, run the callback, fade to transparent, switch the image
 * off. The public calls return early when there is no image, and the private steps rely on that
 * check.
 */
#include "framework/services/user_interface/TransitionCurtain.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/ImageExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::TransitionCurtain);

namespace Quillon::Services::UserInterface {

void TransitionCurtain::OnValidate() {
    m_Background = gameObject().GetComponentInChildren<Engine::Image>(true);
    if (!m_Background) Engine::Log::Error("TransitionCurtain '" + gameObject().Name() + "' has no image!");
}

void TransitionCurtain::MakeBlack() {
    if (!m_Background) return;
    setActiveBackground(true);
    Extensions::ImageExtension::SetAlpha(*m_Background, 1.0f);
}

void TransitionCurtain::FadeOut() {
    if (!m_Background) return;
    // Hiding waits for the fade to end, as switching the object off sooner would cut from partly
    // black to clear. The completion holds this, so the curtain must outlive the fade.
    Engine::Tweens::Fade(*m_Background, 0.0f, m_TransitionTime).OnComplete([this] { hide(); });
}

void TransitionCurtain::Transition(std::function<void()> onBecomeBlack) {
    // Without an image there is nothing to fade: the reset still runs.
    if (!m_Background) {
        if (onBecomeBlack) onBecomeBlack();
        return;
    }
    setActiveBackground(true);
    // MakeBlack leaves the alpha at 1, so it is set to 0 here to give the fade its full range. The
    // two fades of a transition take 0.35 + 0.35 = 0.7 s in all.
    Extensions::ImageExtension::SetAlpha(*m_Background, 0.0f);
    Engine::Tweens::Fade(*m_Background, 1.0f, m_TransitionTime)
        .OnComplete([this, callback = std::move(onBecomeBlack)] { fadeOutWithCallback(callback); });
}

// Needs a non-null m_Background; it makes no check of its own.
void TransitionCurtain::setActiveBackground(bool value) {
    m_Background->gameObject().SetActive(value);
}

void TransitionCurtain::fadeOutWithCallback(const std::function<void()>& callback) {
    // Runs while the image is opaque, so whatever the callback changes in the scene stays covered
    // until FadeOut begins.
    if (callback) callback();
    FadeOut();
}

void TransitionCurtain::hide() {
    setActiveBackground(false);
}

}  // namespace Quillon::Services::UserInterface
