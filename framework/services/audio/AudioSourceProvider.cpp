/*
 * Finds the music and sound sources among this object's descendants whenever the scene is
 * validated.
 */
#include "framework/services/audio/AudioSourceProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "framework/extensions/FindingChildExtension.h"

namespace Quillon::Services::Audio {

ENGINE_REGISTER_TYPE(Engine::Component, AudioSourceProvider);

void AudioSourceProvider::OnValidate() {
    setRefs();
}

void AudioSourceProvider::setRefs() {
    using Extensions::FindingChildExtension;
    // Both names contain a space and must match the scene objects' names; each lookup also asks
    // for an AudioSource of that object.
    m_MusicSource = FindingChildExtension::FindDeepChild<Engine::AudioSource>(transform(), "Music Source");
    m_SoundSource = FindingChildExtension::FindDeepChild<Engine::AudioSource>(transform(), "Sound Source");
}

}  // namespace Quillon::Services::Audio
