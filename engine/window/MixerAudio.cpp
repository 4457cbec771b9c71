/*
 * Plays audio sources on SDL mixer channels. Entry i of m_channels describes mixer channel i:
 * start fills it with the source that owns the sound, and halt, VolumeChanged and Sounding find a
 * source's sounds by that pointer. A sound that ends by itself leaves its entry behind until the
 * channel is reused, so an entry alone does not mean something is heard. chunk keeps each decoded
 * file by path until the destructor, since playing channels read from it.
 */
#include "engine/window/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int FirstChannels = 32;

// On failure of the mixer the audio subsystem is shut down again, so that Open can make a second
// attempt from the beginning.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Whether a real device could open: a sound card, or a sound server's socket. Without either, trying
// only fills standard error with the sound libraries' complaints.
bool soundSystemMayExist() {
    if (const char* asked = std::getenv("SDL_AUDIODRIVER"); asked && *asked) return true;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native", ec) ||
           std::filesystem::exists(dir / "pipewire-0", ec);
}

int volumeOf(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.4 becomes 51.2 and then 51; values outside 0 to 1 are clamped
    // first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (!soundSystemMayExist() || !openDevice()) {
        // No sound card (or no sound server): play on, unheard.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openDevice()) {
            Log::Error(std::string("No audio at all, not even SDL's dummy driver: ") + Mix_GetError());
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    const char* driver = SDL_GetCurrentAudioDriver();
    audio->m_driver = driver ? driver : "";
    // Sized by the count the mixer reports, which keeps the table and the channels the same
    // length.
    audio->m_channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(FirstChannels)));
    return audio;
}

MixerAudio::~MixerAudio() {
    // Order matters: channels stop before their chunks are freed, and the device closes before its
    // subsystem quits.
    Mix_HaltChannel(-1);
    for (auto& [path, sound] : m_chunks)
        if (sound) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    const std::string path = clip.FullPath();
    auto it = m_chunks.find(path);
    // A stored null is a hit too: a file that failed is neither read nor logged again.
    if (it != m_chunks.end()) return it->second;
    // Decoded from bytes already read (and checked), so the mixer never opens a FIFO or a device itself.
    std::string reason = "outside the Audio folder";
    const std::optional<std::string> bytes =
        path.empty() ? std::nullopt : ContentFiles::Read(path, MaxAudioFileBytes, reason);
    SDL_RWops* in = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    // The mixer decodes the whole sound here, so the bytes need only outlive this call; the 1
    // makes it close the stream.
    Mix_Chunk* sound = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!sound)
        Log::Error("Cannot read the sound " + (path.empty() ? clip.file : path) + ": " +
                   (bytes ? std::string(Mix_GetError()) : reason));
    m_chunks.emplace(path, sound);
    return sound;
}

void MixerAudio::start(AudioSource& source, const AudioClip& clip, bool main, bool loop, float volumeScale) {
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return;
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0) {
        m_channels.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(m_channels.size()) * 2)));
        channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    }
    if (channel < 0) return;
    // A channel keeps the volume of its last sound, so each start sets it.
    Mix_Volume(channel, volumeOf(source.Volume() * volumeScale));
    m_channels[static_cast<std::size_t>(channel)] = {&source, main, volumeScale};
}

void MixerAudio::halt(const AudioSource& source, bool mainOnly) {
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        Channel& c = m_channels[i];
        if (c.owner != &source || (mainOnly && !c.main)) continue;
        Mix_HaltChannel(static_cast<int>(i));
        c = {};
    }
}

// Halts the source's earlier clip but leaves its one-shots sounding.
void MixerAudio::Play(AudioSource& source, const AudioClip& clip) {
    halt(source, true);
    start(source, clip, true, source.Loop(), 1.0f);
}

void MixerAudio::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    start(source, clip, false, false, volumeScale);
}

void MixerAudio::Stop(AudioSource& source) {
    halt(source, false);
}

// volumeScale is kept per channel, so a one-shot at scale 0.5 moves to 0.25 when the source goes
// to 0.5.
void MixerAudio::VolumeChanged(AudioSource& source) {
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].owner == &source)
            Mix_Volume(static_cast<int>(i), volumeOf(source.Volume() * m_channels[i].volumeScale));
}

// Must run before the source is destroyed: its address stays in m_channels, and a later source at
// the same address would pass for the owner.
void MixerAudio::Forget(AudioSource& source) {
    halt(source, false);
}

int MixerAudio::Sounding(const AudioSource& source) const {
    int count = 0;
    for (std::size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].owner == &source && Mix_Playing(static_cast<int>(i))) ++count;
    return count;
}

}  // namespace Engine
