/*
 * Searches the overlay's hierarchy once, at validation, and afterwards only hands out the stored
 * pointers. The getters return interfaces where one exists, so callers need not know the concrete
 * component. The pointers are not owned: the components belong to the scene, and this object must
 * not be used after they are gone.
 */
#include "framework/services/user_interface/UserInterfaceComponentProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "framework/services/user_interface/CanvasProvider.h"
#include "framework/services/user_interface/HudComponentProvider.h"
#include "framework/services/user_interface/PopupComponentProvider.h"
#include "framework/services/user_interface/TransitionCurtain.h"
#include "game/user_interface/HappinessComponent.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::UserInterface::UserInterfaceComponentProvider);

namespace Quillon::Services::UserInterface {

// Defined here and not in the header because turning the concrete pointer into its interface needs
// the full class, which the header only forward-declares. The next two getters are here for the
// same reason.
ICanvasProvider* UserInterfaceComponentProvider::CanvasProvider() const {
    return m_CanvasProvider;
}
IHudComponentProvider* UserInterfaceComponentProvider::HudComponentProvider() const {
    return m_HudComponentProvider;
}
IPopupComponentProvider* UserInterfaceComponentProvider::PopupComponentProvider() const {
    return m_PopupComponentProvider;
}

void UserInterfaceComponentProvider::OnValidate() {
    const Engine::GameObject& root = gameObject();
    // The UserInterface:: prefix is needed: inside this class the bare name CanvasProvider means
    // the getter, not the type. The same holds for the HUD provider, the popup provider and the
    // curtain.
    m_CanvasProvider = root.GetComponentInChildren<UserInterface::CanvasProvider>(true);
    m_HudComponentProvider = root.GetComponentInChildren<UserInterface::HudComponentProvider>(true);
    m_PopupComponentProvider = root.GetComponentInChildren<UserInterface::PopupComponentProvider>(true);
    m_TransitionCurtain = root.GetComponentInChildren<UserInterface::TransitionCurtain>(true);
    m_HappinessComponent = root.GetComponentInChildren<::Gameplay::UserInterface::HappinessComponent>(true);
    // The list is assigned whole, so validating again replaces the earlier entries rather than
    // adding duplicates.
    m_CollectableWalletComponents =
        root.GetComponentsInChildren<Collectables::CollectableWalletComponentProvider>(true);
}

}  // namespace Quillon::Services::UserInterface
