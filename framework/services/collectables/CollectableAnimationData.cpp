/*
 * Registers the animation settings as an asset type and binds its two blocks of settings to string
 * keys, which have to match the keys used in the content.
 */
#include "framework/services/collectables/CollectableAnimationData.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::Collectables::CollectableAnimationData);

namespace Quillon::Services::Collectables {

void CollectableAnimationData::Fields(Engine::FieldVisitor& f) {
    Engine::Bind(f, "m_SendingAnimationData", m_SendingAnimationData);
    Engine::Bind(f, "m_WalletAnimationData", m_WalletAnimationData);
}

}  // namespace Quillon::Services::Collectables
