#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device without sound hardware, for headless runs and tests. Nothing pulls
// the mixer on its own: tests call GetMixer().Mix by hand, and a headless game
// consumes the audio it would have played through Pump, so voices end and
// commands drain just as they would with a real device.
class NullAudioDevice final : public AudioDevice {
public:
    NullAudioDevice();

    std::string DriverName() const override { return "null"; }
    void Pump(double seconds) override;

private:
    std::vector<float> scratch_;
    double owedFrames_ = 0.0;
};

}  // namespace engine
