#include "framework/services/static_data/AudioDataConfig.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Quillon::Services::StaticData::AudioDataConfig);

namespace Quillon::Services::StaticData {

void AudioDataConfig::Fields(Engine::FieldVisitor& f) {
    Engine::BindRef(f, "Soundtrack", m_Soundtrack);
}

}  // namespace Quillon::Services::StaticData
