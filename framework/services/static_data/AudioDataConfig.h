#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"

namespace Quillon::Services::StaticData {

// The audio configuration. The audio service hands it to its sound-effect player, which keeps it; the
// authored soundtrack is read by nothing.
class AudioDataConfig final : public Engine::Asset {
  public:
    Engine::AudioClip* Soundtrack() const { return m_Soundtrack; }

    void Fields(Engine::FieldVisitor& f) override;

  private:
    Engine::AudioClip* m_Soundtrack = nullptr;
};

}  // namespace Quillon::Services::StaticData
