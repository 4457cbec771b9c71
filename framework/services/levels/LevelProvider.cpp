/*
 * Registers the provider as a scene component and rebuilds its level list from its object's
 * subtree on each validation, replacing the old list.
 */
#include "framework/services/levels/LevelProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/levels/LevelComponentBase.h"

ENGINE_REGISTER_TYPE(Engine::Component, Quillon::Services::Levels::LevelProvider);

namespace Quillon::Services::Levels {

void LevelProvider::OnValidate() {
    m_Levels = gameObject().GetComponentsInChildren<LevelComponentBase>(true);
}

}  // namespace Quillon::Services::Levels
