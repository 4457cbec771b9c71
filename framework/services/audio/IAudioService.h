#pragma once

#include "framework/services/IService.h"

namespace Quillon::Services::Audio {

class MusicPlayer;
class SoundEffectPlayer;

// The game's two sound players, each over its own scene source and its own persisted switch.
class IAudioService : public virtual IService {
  public:
    virtual Audio::MusicPlayer& MusicPlayer() = 0;
    virtual Audio::SoundEffectPlayer& SoundEffectPlayer() = 0;
};

}  // namespace Quillon::Services::Audio
