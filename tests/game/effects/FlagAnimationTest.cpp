/*
 * Checks that a flag steps through its pictures at the given rate, wraps round at the end, and
 * shows the same picture on its images. The fixture names the pictures by index, so a test can
 * follow the animation by reading the sprite name off an image.
 */
#include "game/effects/FlagAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;

// Three one-pixel pictures named 0, 1 and 2, shown by two flags.
class FlagAnimationTest : public ::testing::Test {
protected:
    FlagAnimationTest() {
        harness.Frame();
        auto texture = std::make_shared<engine::Bitmap>(3, 1);
        for (int i = 0; i < 3; ++i) {
            pictures.emplace_back(std::to_string(i), texture, engine::Sprite::Region{i, 0, 1, 1});
        }
    }

    // Builds a pole with two flag images and fills in the component before the next frame runs.
    // The images are appended to the fixture's list, so a test that calls this twice must clear
    // the list first.
    game::FlagAnimation* Wave(float fps) {
        GameObject* pole = GameObject::Create("pole");
        auto* flag = pole->AddComponent<game::FlagAnimation>();
        flag->fps = fps;
        flag->flags = pictures;
        for (int i = 0; i < 2; ++i) {
            images.push_back(GameObject::Create("flag", pole)->AddComponent<engine::Image>());
        }
        flag->flagImages = images;
        return flag;
    }

    std::string Shown(int image = 0) const { return images[image]->GetSprite().Name(); }

    testsupport::SceneHarness harness;
    std::vector<engine::Sprite> pictures;
    std::vector<engine::Image*> images;
};

TEST_F(FlagAnimationTest, CyclesThroughThePicturesOnEveryImageAtItsPace) {
    Wave(10.0f);
    harness.Frame();
    std::vector<std::string> seen{Shown()};
    // Sampled mid-way between changes, 0.1 s apart, so each sample sees exactly one more change.
    harness.RunFor(0.05);
    // At 10 pictures a second the samples fall at about 0.15, 0.25, 0.35 and 0.45 s, giving 1, 2,
    // 0 and 1 after the 0 seen at the start.
    for (int i = 0; i < 4; ++i) {
        harness.RunFor(0.1);
        seen.push_back(Shown());
        EXPECT_EQ(Shown(1), Shown()) << "every flag shows the same picture";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "0", "1"}));
}

TEST_F(FlagAnimationTest, AStillPaceShowsTheFirstPictureAndStaysThere) {
    for (float fps : {0.0f, -5.0f}) {
        // Without this, Shown would go on reading the first pole's image, and the second pole
        // would be handed both poles' images.
        images.clear();
        Wave(fps);
        harness.RunFor(1.0);
        EXPECT_EQ(Shown(), "0") << "fps " << fps;
    }
}

}  // namespace
