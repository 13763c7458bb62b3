// The platform's own controller path, driven by a controller made in software: what SDL reports of a pad reaches
// the game's pad state the right way round, and plugging it in and taking it away are seen.
#include <gtest/gtest.h>

#include <memory>

#include "ScopedEnvironment.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/VirtualGamepad.h"
#include "engine/platform/Window.h"

namespace {

using engine::Gamepad;
using engine::PadAxis;
using engine::PadButton;

// Each test gets a hidden window and a software pad plugged into it. The pad is set through one
// object and read back through the static Gamepad state, with event polling between the two.
class GamepadEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pad and input state is static and outlives a test, so it is cleared here and again at
        // the end.
        Gamepad::Reset();
        engine::Input::Reset();
        window_ = engine::Window::Create({.title = "pad", .width = 64, .height = 64, .vsync = false});
        if (!window_) {
            // Skipping in SetUp keeps the test body from running with null pointers. TearDown
            // still runs, and resetting an empty pointer does nothing.
            GTEST_SKIP() << "no offscreen OpenGL window here";
        }
        pad_ = engine::VirtualGamepad::Plug();
        if (!pad_) {
            GTEST_SKIP() << "SDL cannot make a virtual controller here";
        }
        Poll();
    }
    void TearDown() override {
        // The pad goes before the window, the reverse of how they were made.
        pad_.reset();
        window_.reset();
        Gamepad::Reset();
        engine::Input::Reset();
    }

    // A few rounds of events: SDL reports a virtual pad's changes on its next update.
    void Poll() {
        for (int i = 0; i < 3; ++i) {
            window_->PollEvents();
        }
    }

    // As a member it is set before SetUp creates the window, and being declared first it is
    // destroyed after the window and pad.
    testsupport::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::VirtualGamepad> pad_;
};

TEST_F(GamepadEventsTest, ButtonsSticksAndTriggersArriveTheRightWayRound) {
    ASSERT_TRUE(Gamepad::Connected());
    for (const PadButton button :
         {PadButton::A, PadButton::B, PadButton::Start, PadButton::RightShoulder, PadButton::DpadLeft}) {
        pad_->SetButton(button, true);
        Poll();
        EXPECT_TRUE(Gamepad::GetButton(button)) << static_cast<int>(button);
        // Released and checked before the next button, so a press that sticks is caught.
        pad_->SetButton(button, false);
        Poll();
        EXPECT_FALSE(Gamepad::GetButton(button)) << static_cast<int>(button);
    }
    const struct {
        PadAxis axis;
        float value;
    } axes[] = {{PadAxis::LeftX, -1.0f},
                {PadAxis::LeftY, 1.0f},
                {PadAxis::RightX, 0.5f},
                {PadAxis::RightY, -1.0f},
                {PadAxis::LeftTrigger, 1.0f}};
    for (const auto& entry : axes) {
        // Both signs and a half value are used, so a flipped or all-or-nothing axis would fail.
        pad_->SetAxis(entry.axis, entry.value);
        Poll();
        EXPECT_NEAR(Gamepad::Axis(entry.axis), entry.value, 0.01f) << static_cast<int>(entry.axis);
        pad_->SetAxis(entry.axis, 0.0f);
    }
    pad_->SetAxis(PadAxis::RightTrigger, 1.0f);
    Poll();
    // The trigger is an axis on the pad, but fully pulled it must also read as a button.
    EXPECT_TRUE(Gamepad::GetButton(PadButton::RightTrigger));
}

TEST_F(GamepadEventsTest, APadTakenAwayIsSeenAndLetsGoOfItsTrigger) {
    ASSERT_TRUE(Gamepad::Connected());
    pad_->SetAxis(PadAxis::RightTrigger, 1.0f);
    Poll();
    // Makes sure the trigger really was held, or the release below would prove nothing.
    ASSERT_TRUE(Gamepad::GetButton(PadButton::RightTrigger));
    // Destroying the pad unplugs it. The trigger was never set back to zero, so the loss of the
    // pad itself must release the button.
    pad_.reset();
    Poll();
    EXPECT_FALSE(Gamepad::Connected());
    EXPECT_FALSE(Gamepad::GetButton(PadButton::RightTrigger));
}

}  // namespace
