/*
 * Draws the joystick by moving and scaling two scene images. The constructor calls show, which
 * sizes them; presses and releases toggle the outline, and Process places both images from the
 * values the joystick module computed. Sizes are in canvas units, while the physical radius is
 * applied as a scale on the outline. Missing images, scaler or canvas are tolerated: the step is
 * skipped or a default is used.
 */
#include "framework/services/input_control/JoystickUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/input_control/IJoystickComponentProvider.h"
#include "framework/services/user_interface/ICanvasProvider.h"

namespace Quillon::Services::InputControl {

namespace {

Engine::RectTransform* rectOf(Engine::Image* image) {
    return image ? image->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

void setActive(Engine::Image* image, bool active) {
    if (image) image->gameObject().SetActive(active);
}

}  // namespace

JoystickUI::JoystickUI(IJoystickComponentProvider& componentProvider,
                       UserInterface::ICanvasProvider& canvasProvider, const ScreenData& screenData,
                       const StaticData::JoystickData& joystickData)
    : m_ComponentProvider(componentProvider),
      m_CanvasProvider(canvasProvider),
      m_ScreenData(screenData),
      m_JoystickData(joystickData) {
    // Runs in the constructor body because show uses the stored providers and settings, which must
    // be initialized first.
    show();
}

Engine::GameObject& JoystickUI::gameObject() const {
    return m_ComponentProvider.GameObject();
}

// Without a scaler the result is 0, which weighs width only.
float JoystickUI::matchWidthOrHeight() const {
    const Engine::CanvasScaler* scaler = m_CanvasProvider.Scaler();
    return scaler ? scaler->matchWidthOrHeight : 0.0f;
}

void JoystickUI::show() {
    gameObject().SetActive(true);
    setActive(m_ComponentProvider.JoystickOutline(), false);
    // The match value must be stored before setSizes, because getJoystickOutlineSize reads the
    // stored value.
    m_CurrentMatchWidthOrHeight = matchWidthOrHeight();
    setSizes();
}

void JoystickUI::OnInputDown() {
    setActive(m_ComponentProvider.JoystickOutline(), true);
}

void JoystickUI::OnInputUp() {
    setActive(m_ComponentProvider.JoystickOutline(), false);
}

// The outline's side follows the reference resolution the way the match value weighs width and height.
glm::vec2 JoystickUI::getJoystickOutlineSize() const {
    const Engine::CanvasScaler* scaler = m_CanvasProvider.Scaler();
    const glm::vec2 reference = scaler ? scaler->referenceResolution : glm::vec2(0.0f);
    const float t = std::clamp(m_CurrentMatchWidthOrHeight, 0.0f, 1.0f);
    // A 1080 by 1920 reference gives 1080 at match 0, 1920 at match 1 and 1500 at match 0.5.
    // Without a scaler the side is 0.
    const float side = reference.x + (reference.y - reference.x) * t;
    return {side, side};
}

void JoystickUI::setSizes() {
    const glm::vec2 outlineSize = getJoystickOutlineSize();
    if (Engine::RectTransform* outline = rectOf(m_ComponentProvider.JoystickOutline()))
        outline->SetSizeDelta(outlineSize);
    if (Engine::RectTransform* handle = rectOf(m_ComponentProvider.JoystickHandle()))
        handle->SetSizeDelta(outlineSize * m_JoystickData.HandleRadiusMultiplier);
}

// A direction of length 1 puts the handle's centre on the outline's rim.
glm::vec2 JoystickUI::getHandlerPosition(glm::vec2 joystickHandleLocalPosition) const {
    const Engine::RectTransform* outline = rectOf(m_ComponentProvider.JoystickOutline());
    const float height = outline ? outline->GetRect().height : 0.0f;
    // An outline 1500 high with direction (1, 0) puts the handle at (750, 0). The height is halved
    // because the offset is measured from the centre.
    return height * joystickHandleLocalPosition * 0.5f;
}

void JoystickUI::Process(glm::vec2 joystickPosition, glm::vec2 joystickHandleLocalPosition) {
    if (!gameObject().ActiveInHierarchy()) return;
    const float match = matchWidthOrHeight();
    // An exact comparison is enough, since the stored value is a plain copy of the last one read.
    // Images are resized only when it differs.
    if (match != m_CurrentMatchWidthOrHeight) {
        m_CurrentMatchWidthOrHeight = match;
        setSizes();
    }
    const float t = std::clamp(m_CurrentMatchWidthOrHeight, 0.0f, 1.0f);
    const glm::vec2 inches = m_ScreenData.ScreenSizeInch();
    // Weighs the screen's inches exactly as getJoystickOutlineSize weighs the reference, so the
    // two cancel out. For 1080 by 1920 pixels at 320 DPI and match 0.5 the extent is 4.6875
    // inches; radius 0.5 gives a scale of about 0.213, turning a side of 1500 into 320 units, one
    // inch at canvas scale 1.
    const float extent = inches.x + (inches.y - inches.x) * t;
    if (Engine::RectTransform* outline = rectOf(m_ComponentProvider.JoystickOutline())) {
        // A zero extent would divide by zero; the outline then keeps its previous scale.
        if (extent > 0.0f)
            outline->transform().SetLocalScale(glm::vec3(m_JoystickData.Radius * 2.0f / extent));
        const Engine::Canvas* canvas = m_CanvasProvider.Canvas();
        const float scaleFactor = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
        // Converts pixels to canvas units: base (480, 320) at scale factor 2 is placed at (240,
        // 160).
        outline->SetAnchoredPosition(joystickPosition / scaleFactor);
    }
    if (Engine::RectTransform* handle = rectOf(m_ComponentProvider.JoystickHandle()))
        handle->SetAnchoredPosition(getHandlerPosition(joystickHandleLocalPosition));
}

}  // namespace Quillon::Services::InputControl
