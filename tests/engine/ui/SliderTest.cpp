/*
 * Checks a slider's value on its own, then with a pointer on a full slider made of a background, a
 * fill and a handle. A pointer position along the background becomes a share of its width, the
 * share becomes a value in the range, and the value in turn places the fill and the handle. The
 * value stays within the range whether it is set from code or by dragging.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Slider.h"

namespace {

using engine::RectTransform;
using engine::Slider;

TEST(SliderTest, ValuesAreClampedAndWholeWhenAsked) {
    uitest::UiScene scene;
    auto* slider = engine::GameObject::Create("S", scene.root)->AddComponent<Slider>();
    slider->SetMinValue(2.0f);
    slider->SetMaxValue(6.0f);
    // The value follows the raised minimum without being set.
    EXPECT_EQ(slider->Value(), 2.0f);
    slider->SetValue(9.0f);
    EXPECT_EQ(slider->Value(), 6.0f);
    slider->SetValue(-1.0f);
    EXPECT_EQ(slider->Value(), 2.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    // 3.6 rounds to 4, and (4 - 2) / (6 - 2) gives the normalized 0.5.
    EXPECT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // Narrowing the range pulls the value in.
    slider->SetMaxValue(3.0f);
    EXPECT_EQ(slider->Value(), 3.0f);
}

// A horizontal slider 400 units wide from x = 100, its fill stretched over
// a fill area, its handle in a handle area of the same size.
class SliderDragTest : public testing::Test {
protected:
    SliderDragTest() {
        engine::Image* background = scene.Box("Slider", {100, 100}, {400, 40});
        slider = background->Owner().AddComponent<Slider>();
        // The minimum stays at its default of 0, so 40 units of width are worth 1.
        slider->SetMaxValue(10.0f);
        auto* fillArea = engine::GameObject::Create("Fill Area", &background->Owner())->AddComponent<RectTransform>();
        fillArea->Stretch();
        fill = scene.Box("Fill", {0, 0}, {0, 0}, &fillArea->Owner());
        fill->GetRectTransform().Stretch();
        slider->SetFillRect(&fill->GetRectTransform());
        auto* handleArea =
            engine::GameObject::Create("Handle Area", &background->Owner())->AddComponent<RectTransform>();
        handleArea->Stretch();
        handle = scene.Box("Handle", {0, 0}, {20, 40}, &handleArea->Owner());
        slider->SetHandleRect(&handle->GetRectTransform());
        scene.Idle();
    }

    uitest::UiScene scene;
    Slider* slider;
    engine::Image* fill;
    engine::Image* handle;
};

TEST_F(SliderDragTest, PressingAndDraggingSetsTheValueAndMovesFillAndHandle) {
    // (200 - 100) / 400 × 10 = 2.5: a press sets the value at once, with no drag needed. At x =
    // 400 the same sum gives 7.5.
    scene.Press({200, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    scene.MoveTo({240, 120});
    scene.MoveTo({400, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // Past the end the value stops at the maximum.
    scene.MoveTo({900, 120});
    scene.Release({900, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    // A value set from code moves the parts too: half of 400 makes the fill 200 wide.
    slider->SetValue(5.0f);
    EXPECT_NEAR(fill->GetRectTransform().CanvasRect().width, 200.0f, 0.01f);
    // Halfway is x = 300, where the handle's left edge lands, so the centre of the 20-unit handle
    // is 10 further on.
    EXPECT_NEAR(handle->GetRectTransform().CanvasRect().Center().x, 300.0f + 10.0f, 0.01f);
}

TEST_F(SliderDragTest, IgnoresThePointerWhenNotInteractable) {
    slider->SetInteractable(false);
    scene.Drag({200, 120}, {450, 120});
    // The drag would otherwise have left a value above zero, so 0 means neither the press nor the
    // movement got through.
    EXPECT_EQ(slider->Value(), 0.0f);
}

}  // namespace
