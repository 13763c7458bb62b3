#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// About 12 ms a buffer: short enough that a shot sounds with its flash.
constexpr int kBufferFrames = 512;

void Pull(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    std::string error;
    if (device->Start(error)) {
        return device;
    }
    Log::Info("Audio device unavailable (" + error + "); using the dummy driver");
    // The override outranks SDL_AUDIODRIVER from the environment, which may be
    // the very thing that failed; the hint is dropped again once the driver is up.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = device->Start(error);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started) {
        return device;
    }
    Log::Warning("Audio unavailable (" + error + "); the game runs without sound");
    return nullptr;
}

bool SdlAudioDevice::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = Pull;
    want.userdata = &GetMixer();
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // mixer always works in one format.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver != nullptr ? driver : "unknown";
    Log::Info("Audio driver: " + driver_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        // Closing waits for a running callback, so the mixer outlives its last use.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine
