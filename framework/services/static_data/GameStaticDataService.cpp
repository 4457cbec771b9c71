/*
 * Registers the root configuration asset and binds its five references to the sub-assets. The
 * getters return these pointers as they are, so a reference that was never filled in reads as
 * null.
 */
#include "framework/services/static_data/GameStaticDataService.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "framework/services/collectables/CollectableAnimationData.h"
#include "framework/services/static_data/AudioDataConfig.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/InputDataConfig.h"
#include "framework/services/static_data/PopupDataConfig.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::GameStaticDataService);

namespace Quillon::Services::StaticData {

// The config headers included above give the full types of these references, which the service's
// interface only forward-declares.
void GameStaticDataService::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "Input", m_Input);
    Engine::BindRef(f, "AudioData", m_AudioData);
    Engine::BindRef(f, "CollectableData", m_CollectableData);
    Engine::BindRef(f, "PopupData", m_PopupData);
    Engine::BindRef(f, "GamePlay", m_GamePlay);
}

}  // namespace Quillon::Services::StaticData
