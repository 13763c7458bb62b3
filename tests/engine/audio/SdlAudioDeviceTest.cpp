/*
 * Opens the audio device under a chosen SDL_AUDIODRIVER, then checks the driver it reports, the
 * lines it logs and that mixing advances with no call from the test. The environment is set and
 * the log capture started before Open, since the driver choice and the messages both come out of
 * that call.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "engine/core/Log.h"

namespace {

TEST(SdlAudioDeviceTest, NamesTheDriverOnceItIsOpen) {
    const testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    engine::LogCapture log;
    auto device = engine::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_EQ(log.Count("Audio driver: dummy"), 1);
    EXPECT_FALSE(log.Contains("unavailable"));

    // SDL's audio thread pulls from the mixer on its own.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Ends at the first mixed frames or after five seconds, so a stalled audio thread fails the
    // check below instead of hanging the run.
    while (device->GetMixer().MixedFrames() == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(device->GetMixer().MixedFrames(), 0u);
}

TEST(SdlAudioDeviceTest, FallsBackToTheDummyDriverAndSaysSoOnce) {
    const testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogCapture log;
    auto device = engine::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_EQ(log.Count("Audio device unavailable ("), 1);
    EXPECT_EQ(log.Count("); using the dummy driver"), 1);
    EXPECT_EQ(log.Count("Audio driver: dummy"), 1);
}

}  // namespace
