/*
 * Gathers the popups once, at validation, and stores the pointers, so reading the list later costs
 * no search of the hierarchy.
 */
#include "framework/services/user_interface/PopupComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/popups/PopupBase.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::PopupComponentProvider);

namespace Quillon::Services::UserInterface {

void PopupComponentProvider::OnValidate() {
    m_Popups = gameObject().GetComponentsInChildren<Popups::PopupBase>(true);
}

}  // namespace Quillon::Services::UserInterface
