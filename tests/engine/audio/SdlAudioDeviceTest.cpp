#include "engine/audio/SdlAudioDevice.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

class DriverEnvironment {
public:
    explicit DriverEnvironment(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverEnvironment() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioDeviceTest, NamesTheDriverOnceItIsOpen) {
    const DriverEnvironment environment("dummy");
    engine::LogCapture log;
    auto device = engine::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_EQ(log.Count("Audio driver: dummy"), 1);
    EXPECT_FALSE(log.Contains("unavailable"));
}

TEST(SdlAudioDeviceTest, FallsBackToTheDummyDriverAndSaysSoOnce) {
    const DriverEnvironment environment("no-such-driver");
    engine::LogCapture log;
    auto device = engine::SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_EQ(log.Count("Audio device unavailable ("), 1);
    EXPECT_EQ(log.Count("); using the dummy driver"), 1);
    EXPECT_EQ(log.Count("Audio driver: dummy"), 1);
}

}  // namespace
