#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace {

using engine::Gamepad;
using engine::Input;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Gamepad::Reset();
        Gamepad::FeedAdded(3);
    }
    void TearDown() override {
        Input::Reset();
        Gamepad::Reset();
    }
};

// A button pressed and let go between two frames still reads as one press, as a key does; B is the back key too,
// so everything that goes back on a phone goes back on the pad.
TEST_F(GamepadTest, ATapBetweenFramesIsOnePressAndBIsTheBackKey) {
    Input::BeginFrame();
    Gamepad::FeedButton(PadButton::B, true);
    Gamepad::FeedButton(PadButton::B, false);
    EXPECT_TRUE(Gamepad::GetButtonDown(PadButton::B));
    EXPECT_TRUE(Gamepad::GetButton(PadButton::B));
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    Input::BeginFrame();
    EXPECT_FALSE(Gamepad::GetButton(PadButton::B));
    EXPECT_TRUE(Gamepad::GetButtonUp(PadButton::B));
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
    Input::BeginFrame();
    EXPECT_FALSE(Gamepad::GetButtonUp(PadButton::B));
    Gamepad::FeedButton(PadButton::A, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
}

// A trigger presses past half way and lets go only well below it, so one resting near the mark cannot chatter.
TEST_F(GamepadTest, TriggersPressPastHalfWayAndLetGoBelowTheLowerMark) {
    const struct {
        float pull;
        bool held;
        bool down;
    } frames[] = {
        {0.2f, false, false}, {0.49f, false, false}, {0.55f, true, true},   {0.4f, true, false},
        {0.31f, true, false}, {0.29f, false, false}, {0.45f, false, false}, {1.0f, true, true},
    };
    for (const auto& frame : frames) {
        Input::BeginFrame();
        Gamepad::FeedAxis(PadAxis::RightTrigger, frame.pull);
        EXPECT_EQ(Gamepad::GetButton(PadButton::RightTrigger), frame.held) << frame.pull;
        EXPECT_EQ(Gamepad::GetButtonDown(PadButton::RightTrigger), frame.down) << frame.pull;
        EXPECT_FLOAT_EQ(Gamepad::Axis(PadAxis::RightTrigger), frame.pull);
    }
    EXPECT_FALSE(Gamepad::GetButton(PadButton::LeftTrigger));
}

// A stick resting a little off centre reads as still; past the dead zone it rises smoothly to full tilt, keeping
// its direction.
TEST_F(GamepadTest, SticksReadZeroInsideTheDeadZoneAndRiseToFullTiltOutside) {
    const float halfWay = Gamepad::kDeadZone + (1.0f - Gamepad::kDeadZone) * 0.5f;
    const struct {
        float x, y;
        float expectX, expectY;
    } cases[] = {
        {0.2f, 0.0f, 0.0f, 0.0f},   {0.0f, -0.15f, 0.0f, 0.0f},  {1.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, -1.0f, 0.0f, -1.0f}, {halfWay, 0.0f, 0.5f, 0.0f}, {0.8f, 0.8f, 0.7071f, 0.7071f},
    };
    for (const auto& entry : cases) {
        Gamepad::FeedAxis(PadAxis::LeftX, entry.x);
        Gamepad::FeedAxis(PadAxis::LeftY, entry.y);
        EXPECT_NEAR(Gamepad::LeftStick().x, entry.expectX, 1e-3f) << entry.x << "," << entry.y;
        EXPECT_NEAR(Gamepad::LeftStick().y, entry.expectY, 1e-3f) << entry.x << "," << entry.y;
        EXPECT_EQ(Gamepad::RightStick().Length(), 0.0f);
        EXPECT_EQ(Gamepad::InUse(), entry.expectX != 0.0f || entry.expectY != 0.0f)
            << "a stick resting in its dead zone is nobody's hand";
    }
}

// Unplugged mid-shot: the held trigger and buttons are let go (the game sees them come up), the sticks centre,
// and a second pad still plugged in keeps the game on a controller.
TEST_F(GamepadTest, APadTakenAwayLetsGoOfEverythingItHeld) {
    Gamepad::FeedAdded(4);
    Input::BeginFrame();
    Gamepad::FeedAxis(PadAxis::RightTrigger, 1.0f);
    Gamepad::FeedButton(PadButton::B, true);
    Gamepad::FeedAxis(PadAxis::RightX, 0.9f);
    Input::BeginFrame();
    ASSERT_TRUE(Gamepad::GetButton(PadButton::RightTrigger));
    Gamepad::FeedRemoved(3);
    EXPECT_FALSE(Gamepad::GetButton(PadButton::RightTrigger));
    EXPECT_TRUE(Gamepad::GetButtonUp(PadButton::RightTrigger));
    EXPECT_FALSE(Input::GetKey(Key::Back));
    EXPECT_EQ(Gamepad::Axis(PadAxis::RightX), 0.0f);
    EXPECT_TRUE(Gamepad::Connected());
    Gamepad::FeedRemoved(4);
    EXPECT_FALSE(Gamepad::Connected());
    Gamepad::FeedRemoved(4);
    EXPECT_FALSE(Gamepad::Connected());
}

}  // namespace
