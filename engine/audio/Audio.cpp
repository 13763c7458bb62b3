/*
 * Holds the one output device of the process and hands out its mixer, or null when no device is
 * installed. Installing closes any earlier device first, and the listener volume reaches the mixer
 * on install and again every frame.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Installed() {
    // Built on first use, so code running during static initialisation can reach it in any order.
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

void Audio::Install(std::unique_ptr<AudioDevice> device) {
    Uninstall();
    Installed() = std::move(device);
    if (Installed() != nullptr) {
        Installed()->GetMixer().SetListenerVolume(AudioListener::Volume());
    }
}

void Audio::Uninstall() {
    if (Installed() != nullptr) {
        Installed()->GetMixer().StopAll();
        Installed().reset();
    }
}

AudioDevice* Audio::Device() { return Installed().get(); }

Mixer* Audio::CurrentMixer() { return Installed() != nullptr ? &Installed()->GetMixer() : nullptr; }

bool Audio::Paused() { return Installed() != nullptr && Installed()->Paused(); }

void Audio::Update() {
    if (AudioDevice* device = Device()) {
        // The listener volume lives in a process-wide static that a reset may
        // change behind our back; pushing it each frame keeps the mixer honest.
        device->GetMixer().SetListenerVolume(AudioListener::Volume());
        device->Pump(Time::UnscaledDeltaTime());
    }
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
    if (!headless) {
        // A null result falls through to the null device, so the caller always gets a device.
        if (auto device = SdlAudioDevice::Open()) {
            return device;
        }
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
