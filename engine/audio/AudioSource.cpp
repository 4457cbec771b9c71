/*
 * Tracks what a source plays by the clock alone and passes the same orders to the backend when one
 * is installed. Play and PlayOneShot turn a clip's length into an end time in unscaled seconds,
 * and IsPlaying compares those times with now, so nothing needs updating each frame. Orders are
 * recorded before any check, so Requests also holds those that started nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::AudioSource);

namespace Engine {

AudioSource::~AudioSource() {
    if (AudioBackend* backend = AudioBackend::Current()) backend->Forget(*this);
}

void AudioSource::Fields(FieldVisitor& f) {
    BindRef(f, "clip", m_clip);
    f.Field("volume", m_volume);
    f.Field("loop", m_loop);
    f.Field("playOnAwake", m_playOnAwake);
    // A visitor is given the field itself, not SetVolume, so a value such as 1.5 written by it is
    // brought back to 1 here.
    m_volume = std::clamp(m_volume, 0.0f, 1.0f);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = AudioBackend::Current()) backend->VolumeChanged(*this);
}

bool AudioSource::canPlay() const {
    return Enabled() && gameObject().ActiveInHierarchy();
}

void AudioSource::record(Request::Kind kind, const AudioClip* clip, float volume) {
    m_requests.push_back({kind, clip ? clip->Id() : std::string(), volume, Time::unscaledTime()});
}

void AudioSource::Play() {
    record(Request::Kind::Play, m_clip, m_volume);
    if (!m_clip || !canPlay()) return;
    m_playing = true;
    // Set for a looping clip too: if looping is switched off later, IsPlaying goes by this time.
    m_clipEnd = Time::unscaledTime() + m_clip->Length();
    if (AudioBackend* backend = AudioBackend::Current()) backend->Play(*this, *m_clip);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    // The record holds the product, 0.25 for volume 0.5 and scale 0.5, while the backend gets the
    // scale alone.
    record(Request::Kind::PlayOneShot, clip, m_volume * volumeScale);
    if (!clip) {
        Log::Error("Audio source " + gameObject().Path() + ": PlayOneShot was given no clip");
        return;
    }
    if (!canPlay()) return;
    const double now = Time::unscaledTime();
    // Drops finished one-shots so the list does not grow with every sound: at second 10, an end of
    // 10 goes and 10.2 stays.
    std::erase_if(m_oneShotEnds, [now](double end) { return end <= now; });
    m_oneShotEnds.push_back(Time::unscaledTime() + clip->Length());
    if (AudioBackend* backend = AudioBackend::Current()) backend->PlayOneShot(*this, *clip, volumeScale);
}

void AudioSource::Stop() {
    record(Request::Kind::Stop, m_clip, m_volume);
    // Asked before the state is cleared; afterwards the answer would be false and the backend
    // would not be told to stop.
    const bool wasPlaying = IsPlaying();
    m_playing = false;
    m_oneShotEnds.clear();
    if (AudioBackend* backend = AudioBackend::Current(); backend && wasPlaying) backend->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const double now = Time::unscaledTime();
    if (m_playing && (m_loop || now < m_clipEnd)) return true;
    return std::any_of(m_oneShotEnds.begin(), m_oneShotEnds.end(), [now](double end) { return now < end; });
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

// Silences the source as Stop does, but records no request.
void AudioSource::OnDisable() {
    const bool wasPlaying = IsPlaying();
    m_playing = false;
    m_oneShotEnds.clear();
    if (AudioBackend* backend = AudioBackend::Current(); backend && wasPlaying) backend->Stop(*this);
}

}  // namespace Engine
