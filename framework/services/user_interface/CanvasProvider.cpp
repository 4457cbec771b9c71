/*
 * Looks up the canvas and its scaler once, in OnValidate, and keeps the pointers for the getters,
 * which return null until then. Only this component's own object is searched, not its children.
 */
#include "framework/services/user_interface/CanvasProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::CanvasProvider);

namespace Quillon::Services::UserInterface {

void CanvasProvider::OnValidate() {
    m_Canvas = gameObject().GetComponent<Engine::Canvas>();
    m_Scaler = gameObject().GetComponent<Engine::CanvasScaler>();
}

}  // namespace Quillon::Services::UserInterface
