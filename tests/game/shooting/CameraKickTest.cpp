/*
 * Fires one shot at nothing and one at a breakable slab, and follows the camera's view offset
 * frame by frame for a quarter of a second. The kick must show in the picture while the camera's
 * own direction stays the same, and it must be gone after 0.16 seconds. The highest angle of each
 * run is kept so that the two can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../ShippedTuning.h"
#include "ShootingFixture.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/shooting/CameraKick.h"
#include "game/shooting/PlayerRig.h"

namespace game {
namespace {

using testing::ScoredScene;

TEST(CameraKick, AShotJoltsTheViewHigherWhenItHitsAndSettlesWithinAFewFramesWhileTheAimNeverMoves) {
    // Index 0 holds the miss and index 1 the hit.
    float peaks[2] = {0.0f, 0.0f};
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "a hit" : "a miss");
        ScoredScene scene;
        testing::UseShippedTuning();
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        PlayerRig rig;
        rig.mainCam = camera;
        rig.cameraKick = camera->Owner().AddComponent<CameraKick>();
        rig.cameraKick->cameras = {camera};
        scene.gun->rig = &rig;
        if (hit) {
            // With a health of 1 and a bottle's tag, the slab makes this shot count as a hit.
            scene.Slab(5.0f, "Glass", true, 1.0f)->SetTag("BottleBody");
        }
        const engine::Vector3 aim = camera->GetTransform().Forward();
        scene.Shoot();
        const double shot = engine::Time::RealtimeSinceStartup();
        float& peak = peaks[hit ? 1 : 0];
        // Runs past the 0.16 second mark so that several frames also check the camera at rest.
        while (engine::Time::RealtimeSinceStartup() - shot < 0.25) {
            scene.harness.Frame();
            peak = std::max(peak, rig.cameraKick->CurrentDegrees());
            EXPECT_EQ(camera->GetTransform().Forward(), aim) << "the kick turns the picture, never the aim";
            if (engine::Time::RealtimeSinceStartup() - shot > 0.16) {
                EXPECT_EQ(camera->ViewOffset(), engine::Quaternion::Identity()) << "back at rest";
            }
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 3.0f) << "a jolt, not a turn of the view";
    }
    // If a miss peaked at 0.4 degrees, a hit would have to pass 0.6.
    EXPECT_GT(peaks[1], peaks[0] * 1.5f);
}

}  // namespace
}  // namespace game
