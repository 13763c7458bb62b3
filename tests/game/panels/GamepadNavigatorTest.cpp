#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "game/core/UiKit.h"
#include "game/panels/GamepadNavigator.h"

namespace game {
namespace {

struct Clicked {
    std::string name;
    std::vector<std::string>* log = nullptr;
    void On() { log->push_back(name); }
};

// A panel of buttons on the reference canvas, from its middle:
//
//     TL        TM        TR        [Hidden, under a cover]
//     BL     (Off: not interactable)     BR
class GamepadNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::GameObject* root = engine::GameObject::Create("Panel");
        ui::AddCanvas(*root, 10);
        const struct {
            const char* name;
            engine::Vector2 at;
        } buttons[] = {{"TL", {-400, 150}},  {"TM", {0, 150}},   {"TR", {400, 150}}, {"Hidden", {800, 150}},
                       {"BL", {-400, -150}}, {"Off", {0, -150}}, {"BR", {400, -150}}};
        clicked_.reserve(std::size(buttons));
        for (const auto& entry : buttons) {
            engine::GameObject* node = ui::AddPlaced(*root, entry.name, {0.5f, 0.5f}, entry.at, {220, 110});
            ui::AddImage(*node, engine::Color::White());
            auto* button = node->AddComponent<engine::Button>();
            clicked_.push_back({entry.name, &log_});
            button->onClick.Add(&clicked_.back(), &Clicked::On);
            button->SetInteractable(std::string(entry.name) != "Off");
        }
        ui::AddImage(*ui::AddPlaced(*root, "Cover", {0.5f, 0.5f}, {800, 150}, {300, 200}), engine::Color::Black());
        navigator_ = &GamepadNavigator::Ensure();
        engine::Gamepad::FeedAdded(0);
        harness_.Frames(2);
    }

    void Tap(engine::PadButton button) {
        engine::Input::BeginFrame();
        engine::Gamepad::FeedButton(button, true);
        harness_.Frame();
        engine::Input::BeginFrame();
        engine::Gamepad::FeedButton(button, false);
        harness_.Frame();
    }

    std::string Focused() const {
        const engine::Selectable* focused = navigator_->Focused();
        return focused != nullptr ? focused->Owner().Name() : "";
    }

    testsupport::SceneHarness harness_;
    std::vector<Clicked> clicked_;
    std::vector<std::string> log_;
    GamepadNavigator* navigator_ = nullptr;
};

// The first touch shows the ring on the button nearest the middle and presses nothing; from there each push goes
// to the nearest pressable button within 45 degrees of it, passing over one that is not interactable or covered,
// and staying put when there is none that way. A presses the button the ring is on.
TEST_F(GamepadNavigatorTest, TheRingMovesToTheNearestPressableButtonThatWayAndAPressesIt) {
    EXPECT_EQ(Focused(), "");
    Tap(engine::PadButton::A);
    EXPECT_EQ(Focused(), "TM");
    EXPECT_TRUE(log_.empty()) << "the first touch only shows the ring";
    const struct {
        engine::PadButton push;
        const char* lands;
    } moves[] = {
        {engine::PadButton::DpadRight, "TR"}, {engine::PadButton::DpadRight, "TR"},  // Hidden is covered
        {engine::PadButton::DpadDown, "BR"},  {engine::PadButton::DpadLeft, "BL"},   // past Off
        {engine::PadButton::DpadUp, "TL"},    {engine::PadButton::DpadRight, "TM"},
        {engine::PadButton::DpadDown, "TM"},  // BL and BR lie further aside than down
    };
    for (const auto& move : moves) {
        Tap(move.push);
        EXPECT_EQ(Focused(), move.lands) << "after a push, from the line before";
    }
    Tap(engine::PadButton::A);
    EXPECT_EQ(log_, std::vector<std::string>{"TM"});
}

// The left stick moves the ring as the d-pad does, once per push and again while held; a mouse click puts the
// ring away until the pad is touched again.
TEST_F(GamepadNavigatorTest, TheLeftStickStepsAndRepeatsAndTheMouseHidesTheRing) {
    Tap(engine::PadButton::DpadLeft);
    ASSERT_EQ(Focused(), "TM");
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftX, -0.9f);
    harness_.Frame();
    EXPECT_EQ(Focused(), "TL");
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftX, 0.0f);
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftY, -0.9f);
    harness_.Frame();
    EXPECT_EQ(Focused(), "BL");
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftY, 0.0f);
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftX, 0.9f);
    harness_.RunFor(GamepadNavigator::kRepeatDelay + 0.05);
    EXPECT_EQ(Focused(), "BR") << "held, it repeats past Off to BR and stops there";
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftX, 0.0f);

    engine::Input::BeginFrame();
    engine::Input::FeedMouseButton(0, true, {10, 10});
    harness_.Frame();
    engine::Input::BeginFrame();
    engine::Input::FeedMouseButton(0, false, {10, 10});
    harness_.Frame();
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace game
