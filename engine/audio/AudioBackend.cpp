/*
 * Keeps the process's single audio backend in a function-local static, made on first use; Install
 * destroys the one it replaces.
 */
#include "engine/audio/AudioBackend.h"

namespace Engine {

namespace {
std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

AudioBackend* AudioBackend::Current() {
    return installed().get();
}
void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    installed() = std::move(backend);
}

}  // namespace Engine
