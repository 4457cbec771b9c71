#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/RecentEntries.h"
#include "engine/scene/Component.h"

namespace Engine {

// A particle effect. Headless it draws nothing and keeps its latest plays (Plays): once played it counts as
// playing for `duration` seconds of game time, then stops unless `looping`. Playing an effect that is
// playing changes nothing; Play does not reach particle systems on child objects, and works on an object
// that is switched off. Disabling the component (or switching its object off) stops it; enabling it plays
// it again when `playOnAwake` is set.
class ParticleSystem final : public Component {
  public:
    struct PlayRecord {
        double time;           // game seconds
        glm::vec4 startColor;  // the start colour the play used
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    // How the particles look when drawn (see engine/window/ParticleBillboards.h): particles emitted a
    // second, each living `startLifetime` seconds, leaving at `startSpeed` units a second within
    // `coneAngle` degrees of straight up, `startSize` units across.
    float rateOverTime = 12.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.2f;
    float startSize = 0.35f;
    float coneAngle = 45.0f;

    void Play();
    void Stop();
    bool IsPlaying() const;

    const RecentEntries<PlayRecord>& Plays() const { return m_plays; }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_playing = false;
    double m_started = 0.0;
    RecentEntries<PlayRecord> m_plays;
};

}  // namespace Engine
