/*
 * Registers the audio asset type and binds its clip references to their field names.
 */
#include "framework/services/static_data/AudioDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::AudioDataConfig);

namespace Quillon::Services::StaticData {

// The names are plain strings, so a rename here must be matched in the authored data; the compiler
// won't notice.
void AudioDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "Soundtrack", m_Soundtrack);
    Engine::BindRef(f, "ButtonClick", m_ButtonClick);
    Engine::BindRef(f, "CoinArrival", m_CoinArrival);
    Engine::BindRef(f, "GoodReaction", m_GoodReaction);
    Engine::BindRef(f, "BadReaction", m_BadReaction);
}

}  // namespace Quillon::Services::StaticData
