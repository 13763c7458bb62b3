/*
 * Checks that no gun model is drawn behind the round on-screen controls, over three window sizes
 * and the whole range of guns. For each pair it boots a level with that gun, turns the controls
 * into discs in screen pixels, projects the gun's mesh through the gun camera and tests its
 * triangles against the discs. The geometry helpers work purely in 2D, so mesh points and control
 * rectangles have to be in the same screen coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

using engine::Vector2;

// The round controls a thumb goes to while the gun is in hand; none may have the gun drawn behind it.
const char* const kControls[] = {"BtnFireRight", "BtnFireLeft", "BtnScope", "WeaponChangeBtn", "AutoShootControl"};

// A control as a circle in screen pixels, with its name kept for the failure message.
struct Disc {
    std::string name;
    Vector2 centre;
    float radius;
};

// Positive when o, a, b turn one way, negative when they turn the other, 0 when they lie on a
// line. For (0,0), (1,0), (0,1) it gives 1, and with the last two swapped -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Finds the nearest point of the segment by projecting p onto it and clamping to the ends. From a
// (0,0) to b (10,0) with p at (13,4), t is 130/100, clamped to 1, so the distance is measured from
// b and comes to 5.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab{b.x - a.x, b.y - a.y};
    const float length = ab.x * ab.x + ab.y * ab.y;
    // The value called length is the squared length, which is what the projection divides by. Two
    // corners that fall on one pixel make it 0; t is then 0 and the distance is taken to a.
    const float t = length > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y);
}

// Whether the screen triangle reaches into the disc.
bool Touches(const Disc& disc, Vector2 a, Vector2 b, Vector2 c) {
    // The centre is inside when it lies on the same side of all three edges. Both signs are
    // accepted because a triangle may turn either way on screen, depending on which face is seen.
    const float d1 = Cross(a, b, disc.centre), d2 = Cross(b, c, disc.centre), d3 = Cross(c, a, disc.centre);
    const bool inside = (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    // A centre outside can still have an edge cutting into the disc, so the nearest edge is
    // measured too. An edge exactly one radius away does not count.
    return inside || std::min({DistanceToSegment(disc.centre, a, b), DistanceToSegment(disc.centre, b, c),
                               DistanceToSegment(disc.centre, c, a)}) < disc.radius;
}

TEST(GunClearOfControls, NoGunInHandIsDrawnBehindAControlOnWideOrSquarerScreens) {
    struct Window {
        int width, height;
    };
    for (const Window window : {Window{1280, 720}, Window{1920, 1080}, Window{1024, 768}}) {
        // Walks the enum from its first to its last value, so a gun added within that range is
        // checked without a change here.
        for (int gun = FirstValue<GunNames>; gun <= LastValue<GunNames>; ++gun) {
            SCOPED_TRACE(ToString(static_cast<GunNames>(gun)) + " at " + std::to_string(window.width) + "x" +
                         std::to_string(window.height));
            testsupport::SceneHarness harness;
            // The preferences are written before the level boots, since the gun in hand and the
            // controls on show depend on them.
            engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, gun);
            // A player with a second gun has the gun-change control up as well.
            engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunBought, 1);
            // And one who has met auto-shoot has its control up from the first level on.
            engine::Preferences::Get().SetInt(PreferenceKeys::pk_AutoShootTutorialShown, 1);
            testing::BootShippedLevel(harness, GameMode::C, 1);
            engine::Screen::SetSize(window.width, window.height);
            // Two frames after the resize let layout and camera settle at the new window size
            // before anything is measured.
            harness.Frames(2);
            const PlayerController* player = InstanceOf<PlayerController>();
            ASSERT_NE(player, nullptr);
            ASSERT_NE(player->CurrentGunObject(), nullptr);
            const engine::Camera& camera = *player->GunCamera;

            std::vector<Disc> controls;
            for (const char* name : kControls) {
                engine::GameObject* control = harness.Find(name);
                ASSERT_NE(control, nullptr) << name;
                const engine::Rect rect = engine::RectTransform::Of(*control).PixelRect();
                // Half the width serves as the radius, so the control is taken to be round: a
                // rectangle at x 100 with width 80 gives a centre at 140 and a radius of 40.
                controls.push_back(
                    {name, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}, rect.width * 0.5f});
            }
            for (const auto* part : player->CurrentGunObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Transform& place = part->Owner().GetTransform();
                const engine::Mesh& mesh = *part->GetMesh();
                // Vertices are projected once per part and reused through the indices, as
                // triangles share them. Both lists run parallel to mesh.positions.
                std::vector<Vector2> screen;
                std::vector<bool> ahead;
                for (const engine::Vector3& local : mesh.positions) {
                    const engine::Vector3 p = camera.WorldToScreenPoint(place.TransformPoint(local));
                    screen.push_back({p.x, p.y});
                    // A point at or behind the camera has no usable place on screen, so its depth
                    // is remembered and triangles using it are passed over.
                    ahead.push_back(p.z > 0.0f);
                }
                for (const Disc& control : controls) {
                    bool touches = false;
                    // Three indices make a triangle. The search stops at the first one that
                    // touches, which is enough to report this part and control.
                    for (std::size_t i = 0; i + 2 < mesh.indices.size() && !touches; i += 3) {
                        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
                        // A stock reaching past the eye is out of sight there, not across the screen.
                        touches = ahead[a] && ahead[b] && ahead[c] && Touches(control, screen[a], screen[b], screen[c]);
                    }
                    EXPECT_FALSE(touches) << part->Owner().Name() << " is behind " << control.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
