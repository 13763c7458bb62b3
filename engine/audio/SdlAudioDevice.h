#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL's audio subsystem: SDL's audio thread pulls each buffer
// straight from the mixer. If the system's device cannot be opened (no sound
// server, no card), the subsystem is started again with SDL's dummy driver,
// which keeps consuming audio in real time so the game behaves the same.
class SdlAudioDevice final : public AudioDevice {
public:
    // Nullptr only when not even the dummy driver starts; each outcome is logged once.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    std::string DriverName() const override { return driver_; }

private:
    SdlAudioDevice() = default;
    bool Start(std::string& error);

    std::uint32_t device_ = 0;
    std::string driver_;
};

}  // namespace engine
