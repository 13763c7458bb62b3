/*
 * Renders the maps and guns to offscreen bitmaps and judges them by colour statistics rather than
 * by stored reference pictures. RenderMap builds a map in a harness of its own, optionally
 * switches off the gun camera or the scenery, and returns one frame; comparing frames with and
 * without a part shows what that part contributes. Another test sets up its own camera and light
 * to view each gun from the side. The pictures are also passed to SaveForLooking, and all tests
 * are skipped where no offscreen display can be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "OffscreenFrames.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/art/GunModels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/MapScene.h"

namespace game {
namespace {

using engine::Bitmap;
using testsupport::MeanDifference;
using testsupport::SaveForLooking;

constexpr int kMapWidth = 480;
constexpr int kMapHeight = 270;
constexpr GameMap kEveryMap[] = {GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB};

// How many distinct colours the frame has, and the share of its pixels the commonest one covers.
std::pair<std::size_t, double> Palette(const Bitmap& image) {
    std::map<std::uint32_t, int> colors;
    int commonest = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Packs red, green and blue into one key and leaves alpha out. The largest count is kept
        // up to date along the way, so no second pass over the map is needed.
        commonest = std::max(commonest, ++colors[image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]]);
    }
    const auto pixels = static_cast<double>(image.rgba.size() / 4);
    // An empty image reports a share of 1.0, the same as a single solid colour, so it fails the
    // test for a varied picture and avoids a division by zero.
    return {colors.size(), pixels > 0 ? commonest / pixels : 1.0};
}

class MapSceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A machine that cannot open the display skips these tests instead of failing them.
        if (!display_.Open("map test", kMapWidth, kMapHeight)) {
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        }
    }

    enum class Show { Everything, NoGun, NoEnvironment };

    // The map as the player first sees it, or with a part of it switched off.
    Bitmap RenderMap(GameMap map, GunNames gun, Show show = Show::Everything) {
        testsupport::SceneHarness harness;
        // A fresh harness puts every process-wide value back, the screen size included.
        engine::Screen::SetSize(kMapWidth, kMapHeight);
        // Without this the map would take the game as not yet started up and go back to the splash
        // scene.
        TopCanvas::hasGameStarted = true;
        // The player owns the gun the save selects, or the level would hand over the Pistol.
        engine::Preferences::Get().SetInt(PreferenceKeys::GunOwnershipKey(static_cast<int>(gun)),
                                          static_cast<int>(gun));
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, static_cast<int>(gun));
        BuildMapScene(map);
        harness.Frame();
        // Parts are switched off only after the first frame, so the scene starts up the same way
        // for each variant and the pictures differ by the missing part alone.
        if (show == Show::NoGun) {
            harness.Find("Gun Camera")->SetActive(false);
        }
        if (show == Show::NoEnvironment) {
            harness.Find("Environment")->SetActive(false);
        }
        return Render(harness);
    }

    Bitmap Render(testsupport::SceneHarness& harness) { return display_.Frame(harness.Runtime(), nullptr); }

    // Lives as long as the test and serves all its pictures, while each picture gets a harness of
    // its own.
    testsupport::OffscreenDisplay display_;
};

TEST_F(MapSceneRenderTest, EachMapShowsAFullDistinctPicture) {
    std::vector<Bitmap> frames;
    // A different gun in each, so the first-person hold is seen for short and long ones.
    const GunNames guns[] = {GunNames::Carbine, GunNames::Pistol, GunNames::HMG, GunNames::Sniper};
    for (std::size_t i = 0; i < std::size(kEveryMap); ++i) {
        const GameMap map = kEveryMap[i];
        frames.push_back(RenderMap(map, guns[i]));
        SaveForLooking(frames.back(), "map-" + ToString(map));
        const auto [shades, commonest] = Palette(frames.back());
        // The two palette checks work together: a smooth sky alone could have many shades, and a
        // large flat area could hide behind a few colourful props.
        EXPECT_GT(shades, 20u) << ToString(map);
        EXPECT_LT(commonest, 0.4) << ToString(map) << " is a scene, not a fill";
        // Both pictures hold the same gun, so the difference comes from the scenery alone.
        EXPECT_GT(MeanDifference(frames.back(), RenderMap(map, guns[i], Show::NoEnvironment)), 15.0)
            << ToString(map) << " shows its ground and props, not just the sky";
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Starting at i + 1 compares each pair once and no picture with itself; four maps give six
        // pairs.
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            EXPECT_GT(MeanDifference(frames[i], frames[j]), 12.0)
                << ToString(kEveryMap[i]) << " vs " << ToString(kEveryMap[j]);
        }
    }
}

TEST_F(MapSceneRenderTest, TheGunCameraAloneDrawsTheGunInTheLowerRight) {
    const Bitmap with = RenderMap(GameMap::SY, GunNames::Shotgun);
    const Bitmap without = RenderMap(GameMap::SY, GunNames::Shotgun, Show::NoGun);
    // Bitmap rows run top first: the lower right is the bottom rows' right half.
    EXPECT_GT(MeanDifference(with, without, 0.55f, 0.6f, 1.0f, 1.0f), 10.0);
    // The upper left, away from the gun, must stay practically unchanged, which shows that
    // switching off the gun camera takes nothing of the world with it.
    EXPECT_LT(MeanDifference(with, without, 0.0f, 0.0f, 0.45f, 0.5f), 0.5);
}

TEST_F(MapSceneRenderTest, EveryGunSeenSideOnFillsTheFrameAndLooksDifferentFromTheOthers) {
    std::vector<Bitmap> frames;
    // Runs over the enum's whole range, so a gun added within it is checked without a change here.
    for (int i = FirstValue<GunNames>; i <= LastValue<GunNames>; ++i) {
        const auto gun = static_cast<GunNames>(i);
        testsupport::SceneHarness harness;
        engine::Screen::SetSize(kMapWidth, kMapHeight);
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::FromBytes(200, 200, 200));
        camera->SetFieldOfView(40.0f);
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->Owner().GetTransform().SetEulerAngles(
            {30.0f, -70.0f, 0.0f});
        // Both start at 0, so the model's origin always lies within the measured length.
        float front = 0.0f, back = 0.0f;
        for (const auto* part : BuildGunModel(gun, nullptr)->GetComponentsInChildren<engine::MeshRenderer>()) {
            for (const engine::Vector3& p : part->GetMesh()->positions) {
                front = std::max(front, p.z);
                back = std::min(back, p.z);
            }
        }
        // From the gun's right, just far enough back that it fills the width.
        eye->GetTransform().SetPosition({std::max((front - back) * 0.85f, 0.5f), 0.03f, (front + back) * 0.5f});
        // The camera stands on the positive x side, and a yaw of -90 degrees turns its forward
        // direction from z to negative x, towards the gun.
        eye->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
        harness.Frame();
        frames.push_back(Render(harness));
        SaveForLooking(frames.back(), "gun-" + ToString(gun));

        // A copy of the frame painted in the camera's background grey, with size and alpha kept,
        // so the difference measures only what the gun covers.
        Bitmap blank = frames.back();
        for (std::size_t p = 0; p + 3 < blank.rgba.size(); p += 4) {
            blank.rgba[p] = blank.rgba[p + 1] = blank.rgba[p + 2] = 200;
        }
        EXPECT_GT(MeanDifference(frames.back(), blank), 4.0) << ToString(gun) << " covers a good part of the frame";
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            // The grey background is common to all pictures and adds nothing to the mean, so the
            // limit is much lower than the one between maps.
            EXPECT_GT(MeanDifference(frames[i], frames[j]), 2.0) << i << " vs " << j;
        }
    }
}

}  // namespace
}  // namespace game
