/*
 * Builds clips through chained calls, samples them by hand at chosen times and compares what lands
 * on a scene object with worked values. No animator runs here: SampleAt passes the object, a rest
 * pose and a time to the tracks, so a time can be sampled directly. The rest pose is the base that
 * slides and shakes are added to.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::RestPose;
using engine::Vector3;

// Samples every track of a clip on one object at `time`, the way the animator does.
void SampleAt(const AnimationClip& clip, GameObject& target, const RestPose& rest, float time) {
    for (const AnimationClip::Track& track : clip.Tracks()) {
        track.sample(target, rest, time);
    }
}

TEST(AnimationClip, TracksHoldTheirValuesAtTheKeysAndBlendBetween) {
    testsupport::SceneHarness harness;
    GameObject* star = GameObject::Create("star");
    float alpha = -1.0f;
    Color flash;
    // The tracks end at different times and the clip is as long as the latest key, 0.4 s. The
    // alpha track begins at 0.1 s, so alpha starts at -1 to show that sampling before its first
    // key still delivers that key's value.
    const AnimationClip clip =
        AnimationClip()
            .Scale("", {{0.0f, Vector3::Zero()}, {0.2f, {1.2f, 1.2f, 1.2f}}, {0.3f, Vector3::One(), Ease::InQuad}})
            .Slide("", {{0.0f, {0, 0, 0}}, {0.4f, {100, 0, 0}}})
            .Rotate("", {{0.0f, {0, 0, 0}}, {0.4f, {0, 0, 90}}})
            .Float("", {{0.1f, 0.0f}, {0.3f, 1.0f}}, [&](GameObject&, float a) { alpha = a; })
            .Tint("", {{0.0f, Color::White()}, {0.2f, Color{1, 0, 0, 1}}},
                  [&](GameObject&, const Color& c) { flash = c; });
    EXPECT_FLOAT_EQ(clip.Length(), 0.4f);
    const RestPose rest{{5, 5, 0}, {}, Vector3::One()};

    struct Row {
        float time;
        float scale;
        float x;
        float turn;
        float alpha;
        float green;
    };
    // The scale at 0.25 s shows that a key's ease shapes the way into it: halfway from 1.2 to 1.0,
    // InQuad gives 0.5 * 0.5 = 0.25, so 1.2 - 0.2 * 0.25 = 1.15. Slides add to the rest x of 5, so
    // 0.1 s gives 5 + 25 = 30. At 9 s the last keys hold.
    const Row rows[] = {
        {0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 1.0f},    {0.1f, 0.6f, 30.0f, 22.5f, 0.0f, 0.5f},
        {0.2f, 1.2f, 55.0f, 45.0f, 0.5f, 0.0f},  {0.25f, 1.15f, 67.5f, 56.25f, 0.75f, 0.0f},
        {0.4f, 1.0f, 105.0f, 90.0f, 1.0f, 0.0f}, {9.0f, 1.0f, 105.0f, 90.0f, 1.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SampleAt(clip, *star, rest, row.time);
        const auto& transform = star->GetTransform();
        EXPECT_NEAR(transform.LocalScale().x, row.scale, 1e-4f) << "at " << row.time;
        EXPECT_NEAR(transform.LocalPosition().x, row.x, 1e-3f) << "at " << row.time;
        EXPECT_FLOAT_EQ(transform.LocalPosition().y, 5.0f) << "at " << row.time;
        EXPECT_NEAR(transform.LocalEulerAngles().z, row.turn, 1e-2f) << "at " << row.time;
        EXPECT_NEAR(alpha, row.alpha, 1e-4f) << "at " << row.time;
        EXPECT_NEAR(flash.g, row.green, 1e-4f) << "at " << row.time;
    }
}

TEST(AnimationClip, AShakeJittersAboutTheRestPositionAndSettlesThere) {
    testsupport::SceneHarness harness;
    GameObject* gun = GameObject::Create("gun");
    const AnimationClip clip = AnimationClip().Shake("", 0.1f, 0.3f, 2.0f);
    EXPECT_FLOAT_EQ(clip.Length(), 0.4f);
    const RestPose rest{{1, 2, 3}, {}, Vector3::One()};
    float furthest = 0.0f;
    for (float time = 0.1f; time < 0.4f; time += 0.01f) {
        SampleAt(clip, *gun, rest, time);
        const float away = Vector3::Distance(gun->GetTransform().LocalPosition(), rest.position);
        // Leaves room for a full swing of 2 on two axes at once, which is 2 * sqrt(2), or about
        // 2.828.
        EXPECT_LE(away, 2.0f * 1.415f);
        furthest = std::max(furthest, away);
    }
    EXPECT_GT(furthest, 1.0f);
    SampleAt(clip, *gun, rest, 0.4f);
    EXPECT_EQ(gun->GetTransform().LocalPosition(), rest.position);
}

}  // namespace
