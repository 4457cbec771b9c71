/*
 * Tracks playing by the clock alone: Play stores a start time and IsPlaying compares it with the
 * current time when asked, so an effect ends without any update.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_TYPE(Engine::Component, Engine::ParticleSystem);

namespace Engine {

// Only the settings are visited; the playing flag, start time and play records are left out.
void ParticleSystem::Fields(FieldVisitor& f) {
    f.Field("duration", duration);
    f.Field("looping", looping);
    f.Field("playOnAwake", playOnAwake);
    f.Field("startColor", startColor);
    f.Field("rateOverTime", rateOverTime);
    f.Field("startLifetime", startLifetime);
    f.Field("startSpeed", startSpeed);
    f.Field("startSize", startSize);
    f.Field("coneAngle", coneAngle);
}

void ParticleSystem::Play() {
    // Once the duration has passed this is false although m_playing is still set, so a finished
    // effect can be played again.
    if (IsPlaying()) return;
    m_playing = true;
    m_started = Time::time();
    m_plays.push_back({m_started, startColor});
}

void ParticleSystem::Stop() {
    m_playing = false;
}

bool ParticleSystem::IsPlaying() const {
    // The tolerance ends a 5 s effect at 5 s even if the summed frame times fall just short.
    return m_playing && (looping || Time::time() - m_started + 1e-9 < duration);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    m_playing = false;
}

}  // namespace Engine
