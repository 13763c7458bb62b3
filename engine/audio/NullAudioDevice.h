#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device without sound hardware, for headless runs and tests. Nothing pulls
// the mixer on its own: tests call GetMixer().Mix by hand, and a headless game
// lets the time it would have played go by through Pump, so voices end and
// commands drain just as they would with a real device.
class NullAudioDevice final : public AudioDevice {
public:
    std::string DriverName() const override { return "null"; }
    void Pump(double seconds) override;

private:
    double owedFrames_ = 0.0;
};

}  // namespace engine
