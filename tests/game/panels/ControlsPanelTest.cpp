/*
 * Drives the in-game controls from the player's side and checks what the controls panel, the gun
 * and the aim make of it. The fixture builds a level with a player in it, stores one extra gun as
 * owned, and runs two frames before a test begins. Tests then feed mouse, key or gamepad state, or
 * call the panel and gun directly, and run frames so that the scene reacts. The last test goes
 * further and rebuilds the interface's draw list, then samples it pixel by pixel in software to
 * judge how the crosshairs look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/art/IconPainter.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/input/ButtonState.h"
#include "game/input/LookControl.h"
#include "game/panels/ControlsPanel.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

// A colour already multiplied by its alpha, as PaintedAt builds it up. Half-transparent white over
// nothing is therefore 0.5 in all four fields, and a faint pixel reads as dim as well as
// transparent.
struct Painted {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    // Takes the strongest channel instead of an average, so a stroke tinted pure green still
    // counts as bright as a white one.
    float Brightness() const { return std::max({r, g, b}); }
};

// What the interface paints at one window pixel (origin at the lower left): every triangle of the draw list that
// covers it, sampled from its texture and laid over the ones before it.
Painted PaintedAt(const engine::UiDrawList& list, float x, float y) {
    // Starts as fully transparent black, so an alpha near 0 in the result means that nothing
    // visible covers the pixel.
    Painted out;
    for (const engine::UiDrawCommand& command : list.commands) {
        if (command.clipped && !command.clip.Contains({x, y})) {
            continue;
        }
        for (int i = command.firstVertex; i + 2 < command.firstVertex + command.vertexCount; i += 3) {
            const engine::UiVertex& a = list.vertices[static_cast<std::size_t>(i)];
            const engine::UiVertex& b = list.vertices[static_cast<std::size_t>(i + 1)];
            const engine::UiVertex& c = list.vertices[static_cast<std::size_t>(i + 2)];
            // Twice the signed area of the triangle. Its sign follows the winding, and the
            // divisions below cancel that sign, so triangles of either winding are sampled alike.
            const float area = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            // A triangle collapsed to a line or point covers nothing and would make the weights
            // below divide by almost zero.
            if (std::abs(area) < 1e-6f) {
                continue;
            }
            // The weights say how much each corner counts at the pixel, and they sum to 1. For
            // corners a (0,0), b (4,0), c (0,4) the area value is 16, and the point (1,1) gets wa
            // 0.5, wb 0.25 and wc 0.25.
            const float wa = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / area;
            const float wb = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / area;
            const float wc = 1.0f - wa - wb;
            // A negative weight puts the pixel outside the edge opposite that corner. A weight of
            // exactly 0 lies on the edge and still counts as covered.
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                continue;
            }
            // White leaves the vertex colour unchanged when the command has no texture.
            float texel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            if (const engine::Bitmap* texture = command.texture) {
                const float u = a.u * wa + b.u * wb + c.u * wc;
                const float v = a.v * wa + b.v * wb + c.v * wc;
                // Picks the single nearest texel without blending. The clamp matters at the far
                // edge: u = 1 on a texture 64 wide gives 64, which is brought back to 63.
                const int tx = std::clamp(static_cast<int>(u * texture->width), 0, texture->width - 1);
                const int ty = std::clamp(static_cast<int>(v * texture->height), 0, texture->height - 1);
                for (int k = 0; k < 4; ++k) {
                    texel[k] = texture->Pixel(tx, ty)[k] / 255.0f;
                }
            }
            const auto mix = [&](float ca, float cb, float cc) { return ca * wa + cb * wb + cc * wc; };
            const float alpha = texel[3] * mix(a.color.a, b.color.a, c.color.a);
            const float r = texel[0] * mix(a.color.r, b.color.r, c.color.r);
            const float g = texel[1] * mix(a.color.g, b.color.g, c.color.g);
            const float bl = texel[2] * mix(a.color.b, b.color.b, c.color.b);
            // Lays the new colour over what is there, so the order of the commands decides what
            // ends up on top. Alpha 0.5 over an earlier 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            out = {r * alpha + out.r * (1.0f - alpha), g * alpha + out.g * (1.0f - alpha),
                   bl * alpha + out.b * (1.0f - alpha), alpha + out.a * (1.0f - alpha)};
        }
    }
    return out;
}

class ControlsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& prefs = engine::Preferences::Get();
        // The weapon change button stays hidden without this flag, as the test that sets it back
        // to 0 shows.
        prefs.SetInt(PreferenceKeys::pk_GunBought, 1);
        // Gives the player a second gun to change to. The tests start with gun 0 in hand and
        // expect a change to land on 3.
        prefs.SetInt(PreferenceKeys::GunOwnershipKey(3), 3);
        // As at start-up: the guns' data in place and the crosshairs drawn from the icon sheet.
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        IconPainter::RegisterIconSheet();
        engine::GameObject* root = engine::GameObject::Create("Level");
        player_ = BuildPlayer(root);
        panel_ = root->GetComponentInChildren<ControlsPanel>();
        harness_.Frame();
        harness_.Frame();
    }
    // Tells whether the button can be pressed, which is separate from whether it is shown; tests
    // check the latter through ActiveInHierarchy.
    bool CanChangeWeapon() const { return panel_->weaponChangeButton->IsInteractable(); }

    // Declared as a member so that the harness exists before SetUp creates any object. The two
    // pointers below refer into the scene and are not owned here.
    testsupport::SceneHarness harness_;
    PlayerController* player_ = nullptr;
    ControlsPanel* panel_ = nullptr;
};

// The end of a reload is the risky moment: a handler that simply switched the button back on would
// undo the lock that the scope put on it.
TEST_F(ControlsPanelTest, WeaponChangeStaysOffWhileScopedEvenWhenAReloadEnds) {
    GunMechanics* pistol = player_->CurrentGun();
    ASSERT_NE(pistol, nullptr);
    EXPECT_TRUE(panel_->weaponChangeButton->Owner().ActiveInHierarchy());
    EXPECT_TRUE(CanChangeWeapon());

    // The right mouse button scopes in, as the scope button does.
    engine::Input::BeginFrame();
    engine::Input::FeedMouseButton(1, true, {960, 540});
    harness_.Frame();
    engine::Input::BeginFrame();
    harness_.Frame();
    ASSERT_TRUE(GunMechanics::isScoped.Get());
    EXPECT_FALSE(CanChangeWeapon());
    // Calls the panel directly, past the disabled button, so the refusal has to come from the
    // panel's own logic as well.
    panel_->PressWeaponChange();
    EXPECT_EQ(player_->currentGunIndex, 0);

    pistol->Reload();
    // Runs through the lead before the reload and the reload itself, with 0.2 seconds to spare, so
    // the assertion below finds it finished.
    harness_.RunFor(GunMechanics::kReloadLead + pistol->ReloadTime + 0.2);
    ASSERT_FALSE(pistol->IsReloading());
    EXPECT_FALSE(CanChangeWeapon());

    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Q, true);
    harness_.Frame();
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Q, false);
    harness_.Frame();
    ASSERT_FALSE(GunMechanics::isScoped.Get());
    EXPECT_TRUE(CanChangeWeapon());
    // The E key changes the gun as the button does.
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::E, true);
    harness_.Frame();
    // The change goes from 0 straight to 3, the gun whose ownership SetUp stored, and passes over
    // 1 and 2.
    EXPECT_EQ(player_->currentGunIndex, 3);
    EXPECT_EQ(player_->CurrentGun()->gun, GunNames::Carbine);
}

// On a game controller in play: a stick held turns the view (slower through the scope, as a drag does),
// one resting inside its dead zone does not, the left trigger scopes and a shoulder button changes the gun.
TEST_F(ControlsPanelTest, AGamepadAimsScopesAndChangesGunInPlay) {
    LevelControl::TimerStart = true;
    engine::Gamepad::FeedAdded(0);
    LookControl& look = *player_->lookControl;
    // Holds the right stick for half a second and returns how far yaw and pitch moved. The stick
    // is put back to rest before returning, so one measurement does not leak into the next.
    const auto turnWhileHeld = [&](float x, float y) {
        const float yaw = look.Yaw();
        const float pitch = look.Pitch();
        engine::Gamepad::FeedAxis(engine::PadAxis::RightX, x);
        engine::Gamepad::FeedAxis(engine::PadAxis::RightY, y);
        harness_.RunFor(0.5);
        engine::Gamepad::FeedAxis(engine::PadAxis::RightX, 0.0f);
        engine::Gamepad::FeedAxis(engine::PadAxis::RightY, 0.0f);
        return engine::Vector2{look.Yaw() - yaw, look.Pitch() - pitch};
    };
    // The push is sqrt(0.2² + 0.1²), about 0.22 long. The result must be exactly 0, so not even a
    // slight drift is let through.
    EXPECT_EQ(turnWhileHeld(0.2f, -0.1f).Length(), 0.0f) << "inside the dead zone";
    const engine::Vector2 free = turnWhileHeld(1.0f, 0.0f);
    // The bounds accept a turning rate between 60 and 240 per second, since the stick is held for
    // half a second.
    EXPECT_GT(free.x, 30.0f);
    EXPECT_LT(free.x, 120.0f);
    EXPECT_EQ(free.y, 0.0f);
    EXPECT_LT(turnWhileHeld(0.0f, 1.0f).y, -10.0f) << "pushed up, the view tips up";

    engine::Input::BeginFrame();
    // One pull and release switches the scope on and it stays on after the release; the same pair
    // further down switches it off again.
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftTrigger, 1.0f);
    harness_.Frame();
    engine::Input::BeginFrame();
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftTrigger, 0.0f);
    harness_.Frame();
    ASSERT_TRUE(GunMechanics::isScoped.Get());
    const float scoped = turnWhileHeld(1.0f, 0.0f).x;
    EXPECT_GT(scoped, 0.0f);
    // Compares with the unscoped turn measured above: if that was 60, the scoped one must stay
    // below 54.
    EXPECT_LT(scoped, free.x * 0.9f) << "the scope slows the pad's aim by its zoom";

    engine::Input::BeginFrame();
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftTrigger, 1.0f);
    harness_.Frame();
    engine::Input::BeginFrame();
    engine::Gamepad::FeedAxis(engine::PadAxis::LeftTrigger, 0.0f);
    harness_.Frame();
    ASSERT_FALSE(GunMechanics::isScoped.Get());
    engine::Input::BeginFrame();
    engine::Gamepad::FeedButton(engine::PadButton::RightShoulder, true);
    harness_.Frame();
    EXPECT_EQ(player_->currentGunIndex, 3);
}

TEST_F(ControlsPanelTest, AHeldFireButtonIsLetGoWhenTheReloadStarts) {
    panel_->fireRightState->buttonPressed = true;
    player_->CurrentGun()->Reload();
    // Stops just past the lead, early in the reload, so the button must be let go at the start and
    // not at the end.
    harness_.RunFor(GunMechanics::kReloadLead + 0.05);
    EXPECT_FALSE(panel_->FireHeld());
}

TEST_F(ControlsPanelTest, TheWeaponChangeButtonShowsOnlyOnceAGunWasBought) {
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunBought, 0);
    harness_.Frame();
    EXPECT_FALSE(panel_->weaponChangeButton->Owner().ActiveInHierarchy());
    panel_->PressWeaponChange();
    EXPECT_EQ(player_->currentGunIndex, 0);
}

TEST_F(ControlsPanelTest, TheHostageWarningShowsExactlyWhileTheAimIsOnAHostage) {
    GunMechanics* pistol = player_->CurrentGun();
    ASSERT_NE(pistol, nullptr);
    // The lookup yields null while the warning is hidden, so it has to be repeated once the
    // warning has been shown. The pointer from that second lookup then serves to see it switched
    // off.
    engine::GameObject* warning = engine::Runtime::Current()->FindObject("HostageWarning");
    EXPECT_EQ(warning, nullptr) << "hidden until the aim finds a hostage";
    pistol->CheckWhatIsBeingAimed("Hostage");
    warning = engine::Runtime::Current()->FindObject("HostageWarning");
    ASSERT_NE(warning, nullptr);
    for (const char* tag : {"BottleBody", "TargetNeck", "Untagged"}) {
        pistol->CheckWhatIsBeingAimed(tag);
        EXPECT_FALSE(warning->ActiveSelf()) << tag;
    }
}

TEST_F(ControlsPanelTest, EveryGunsCrosshairLeavesItsMiddleOpenInsideADarkRimThatNoTintLightens) {
    engine::Screen::SetSize(1280, 720);
    const float middleX = 640.0f;
    const float middleY = 360.0f;
    // Wide enough for a far bottle's neck, some 12 pixels across at this size, to show whole through it.
    const float open = 7.0f;
    for (int index = 0; index < PlayerController::kGunCount; ++index) {
        const auto gun = static_cast<GunNames>(index);
        SCOPED_TRACE(ToString(gun));
        // Switches by index without asking for ownership, so guns that SetUp did not store as
        // owned are covered too.
        player_->activateGun(index);
        harness_.Frame();
        engine::UiDrawList list;
        engine::CanvasRenderer::BuildDrawList(list);
        for (float dy = -open; dy <= open; dy += 1.0f) {
            for (float dx = -open; dx <= open; dx += 1.0f) {
                if (dx * dx + dy * dy <= open * open) {
                    // Looks at everything the interface paints here, not just the crosshair.
                    // ASSERT ends the test at the first covered pixel instead of reporting the
                    // whole disc.
                    ASSERT_LT(PaintedAt(list, middleX + dx, middleY + dy).a, 0.05f) << dx << ", " << dy;
                }
            }
        }

        // The picture itself: bright strokes, each with dark pixels beside it, before and after a neck tints it.
        const GunSpecs* specs = GameData::Current().FindGun(gun);
        ASSERT_NE(specs, nullptr);
        // Half the crosshair's width in window pixels. The size is scaled from a 1080-high
        // reference to this 720-high window, so an aimSize of 120 becomes 80 pixels and reaches 40
        // from the middle.
        const float reach = specs->aimSize * 720.0f / 1080.0f * 0.5f;
        for (const bool tinted : {false, true}) {
            if (tinted) {
                for (int frame = 0; frame < 30; ++frame) {
                    player_->CurrentGun()->CheckWhatIsBeingAimed("BottleNeck");
                }
                // The list is a snapshot made before the neck was aimed at, so the tint shows up
                // in it after a rebuild.
                engine::CanvasRenderer::BuildDrawList(list);
            }
            int bright = 0;
            int dark = 0;
            float green = 0.0f;
            float red = 0.0f;
            for (float dy = -reach; dy <= reach; dy += 1.0f) {
                for (float dx = -reach; dx <= reach; dx += 1.0f) {
                    const Painted pixel = PaintedAt(list, middleX + dx, middleY + dy);
                    // Pixels between the two groups, such as soft edges, count as neither bright
                    // nor dark.
                    if (pixel.a > 0.7f && pixel.Brightness() > 0.7f) {
                        ++bright;
                        green += pixel.g;
                        red += pixel.r;
                    } else if (pixel.a > 0.6f && pixel.Brightness() < 0.15f) {
                        ++dark;
                    }
                }
            }
            // Guards against an empty picture, where both counts are 0 and the colour sums prove
            // nothing.
            EXPECT_GT(bright, 20) << "tinted " << tinted;
            EXPECT_GT(dark, bright / 2) << "tinted " << tinted;
            if (tinted) {
                // White strokes would give equal sums of green and red, so this fails unless the
                // tint has really reached the bright pixels.
                EXPECT_GT(green, red * 2.0f) << "the neck colour shows on the strokes";
            }
        }
    }
}

}  // namespace
}  // namespace game
