#pragma once

#include <string>

#include "engine/audio/Mixer.h"

namespace engine {

// Where the mixed sound goes. Each device owns the mixer it plays; the game
// talks to the mixer and never to the backend behind it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Mixer& GetMixer() { return mixer_; }
    // The backend's name for the log and for tests, e.g. "pulseaudio" or "null".
    virtual std::string DriverName() const = 0;

    // Holds every sound where it is, e.g. while the window is minimised.
    void SetPaused(bool paused) { mixer_.SetPaused(paused); }
    bool Paused() const { return mixer_.Paused(); }

    // Called once a frame on the game thread with the real time that passed.
    // A device with an audio thread of its own has nothing to do here.
    virtual void Pump(double seconds) { static_cast<void>(seconds); }

private:
    Mixer mixer_;
};

}  // namespace engine
