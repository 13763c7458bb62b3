#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The process's sound output. The app installs a device at start-up and
// removes it at exit; sources reach the mixer through here. With no device
// installed, sources still keep their own state (playing, time) so game logic
// never depends on whether sound can be heard.
class Audio {
public:
    static void Install(std::unique_ptr<AudioDevice> device);
    // Stops every sound and closes the device.
    static void Uninstall();
    static AudioDevice* Device();
    static Mixer* CurrentMixer();
    // True while the installed device is paused; sources stand still with it.
    static bool Paused();

    // Once a frame on the game thread, after the frame has run.
    static void Update();
};

// The device the game runs with: the null device when headless, else SDL
// sound (falling back to the null device if SDL has no audio at all).
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

}  // namespace engine
