#include "engine/services/SimulatedBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kPlaceholder = Color::FromBytes(232, 232, 226);
constexpr Color kFrame = Color::FromBytes(120, 120, 116);
constexpr Color kBannerInk = Color::FromBytes(60, 60, 64);
// A phone in landscape draws a density-independent point as about two of the canvas's units.
constexpr float kUnitsPerPoint = 2.0f;
constexpr float kFrameWidth = 3.0f;

}  // namespace

SimulatedBanner* SimulatedBanner::Create(AdFormat format) {
    const bool rectangle = format == AdFormat::RectBanner;
    GameObject* root = GameObject::Create(rectangle ? "SimulatedRectBanner" : "SimulatedBanner");
    root->AddComponent<Canvas>()->SetSortOrder(kSortOrder);
    RectTransform::Of(*root).Stretch();
    DontDestroyOnLoad(root);

    const Vector2 size = rectangle ? Vector2{300.0f * kUnitsPerPoint, 250.0f * kUnitsPerPoint}
                                   : Vector2{320.0f * kUnitsPerPoint, 50.0f * kUnitsPerPoint};
    // The strip sits at the bottom's middle, the one edge the menu and the levels keep free of buttons.
    const Vector2 corner = rectangle ? Vector2{1.0f, 0.0f} : Vector2{0.5f, 0.0f};
    const Vector2 centre = rectangle ? Vector2{-size.x / 2.0f, size.y / 2.0f} : Vector2{0.0f, size.y / 2.0f};

    // The banner takes the presses that land on it, as a phone's does; nothing beneath it is pressed.
    GameObject* frame = GameObject::Create("Frame", root);
    RectTransform::Of(*frame).Place(corner, centre, size);
    frame->AddComponent<Image>()->SetColor(kFrame);
    GameObject* face = GameObject::Create("Face", frame);
    RectTransform::Of(*face).Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                   {size.x - 2.0f * kFrameWidth, size.y - 2.0f * kFrameWidth});
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetColor(kPlaceholder);
    faceImage->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Label", face);
    RectTransform::Of(*label).Stretch();
    auto* text = label->AddComponent<Text>();
    text->SetText("Ad");
    text->SetFontSize(rectangle ? 64.0f : 44.0f);
    text->SetColor(kBannerInk);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetBold(true);
    text->SetRaycastTarget(false);
    return root->AddComponent<SimulatedBanner>();
}

}  // namespace engine
