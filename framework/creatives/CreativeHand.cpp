/*
 * Drives the hand picture from the engine's input once per frame. OnValidate looks up the hand's
 * own rectangle and images, Awake the scene's canvas. Update handles the keys first, then the
 * position, then the mouse button, so a click already sees the visibility chosen in the same
 * frame. m_Active holds the image last switched on, which is the one a hide or swap switches off.
 */
#include "framework/creatives/CreativeHand.h"

#include "engine/content/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/FindingChildExtension.h"

ENGINE_REGISTER_TYPE(Engine::Component, Utilities::Creatives::CreativeHand);

namespace Utilities::Creatives {

namespace {

constexpr int ShowKey = 'S';
constexpr int HideKey = 'H';

void switchImage(Engine::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

}  // namespace

void CreativeHand::OnValidate() {
    setRefs();
}

void CreativeHand::setRefs() {
    using Quillon::Extensions::FindingChildExtension;
    m_Target = gameObject().GetComponent<Engine::RectTransform>();
    m_Default = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Default");
    m_Clicked = FindingChildExtension::FindDeepChild<Engine::Image>(transform(), "Clicked");
}

void CreativeHand::Awake() {
    if (Engine::Scene* scene = gameObject().GetScene()) m_Canvas = scene->FindObjectOfType<Engine::Canvas>();
}

void CreativeHand::Update() {
    handleVisibility();
    if (m_Target) {
        // With no canvas, or a factor not above zero, 1 stands in and avoids a division by zero.
        // At factor 1.5, pixel (540, 960) becomes (360, 640).
        const float scale = m_Canvas && m_Canvas->ScaleFactor() > 0.0f ? m_Canvas->ScaleFactor() : 1.0f;
        m_Target->SetAnchoredPosition(Engine::Input::MousePosition() / scale);
    }
    handleClickAnimation();
}

void CreativeHand::handleVisibility() {
    if (Engine::Input::GetKeyDown(ShowKey)) {
        m_Active = m_Default;
        m_IsShown = true;
        switchImage(m_Default, true);
    }
    if (Engine::Input::GetKeyDown(HideKey)) {
        m_IsShown = false;
        switchImage(m_Active, false);
    }
}

void CreativeHand::handleClickAnimation() {
    // Without this return, a click would switch an image on while the hand is hidden.
    if (!m_IsShown) return;
    if (Engine::Input::GetMouseButtonDown(0)) updateActive(m_Clicked);
    if (Engine::Input::GetMouseButtonUp(0)) updateActive(m_Default);
}

void CreativeHand::updateActive(Engine::Image* image) {
    // Off comes before on, so passing the image that is already active leaves it on.
    switchImage(m_Active, false);
    m_Active = image;
    switchImage(m_Active, true);
}

}  // namespace Utilities::Creatives
