/*
 * Finds two objects below this one by name during validation and stores them for the getters.
 */
#include "framework/infrastructure/cameras/CameraProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "framework/extensions/FindingChildExtension.h"

namespace Quillon::Infrastructure::Cameras {

ENGINE_REGISTER_TYPE(Engine::Component, CameraProvider);

void CameraProvider::OnValidate() {
    setRefs();
}

// Renaming either object in the scene breaks its lookup; one name has a space and the other has
// none.
void CameraProvider::setRefs() {
    m_MainCamera =
        Extensions::FindingChildExtension::FindDeepChild<Engine::Camera>(transform(), "Main Camera");
    m_PlayerCamera =
        Extensions::FindingChildExtension::FindDeepChild<Engine::GameObject>(transform(), "PlayerCamera");
}

}  // namespace Quillon::Infrastructure::Cameras
