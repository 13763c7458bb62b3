/*
 * Adds decorative children and effect components to menu objects that already exist; the effect
 * scripts then do the moving. The images made for rings, flares, sparkles and bands have their
 * raycast target off, so that they do not take presses meant for the buttons. Sibling order
 * decides what a decoration lies behind, which is why the ring and the flare window are moved
 * after being added. Each call adds a new decoration and none looks for an earlier one, so call
 * once per object.
 */
#include "game/menu/MenuEffects.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/effects/ButtonOutlineAnimationScript.h"
#include "game/effects/FlareAnimationScript.h"
#include "game/effects/SparklingAnimation.h"
#include "game/effects/loopbg.h"
#include "game/effects/myGradient.h"
#include "game/panels/level/PanelKit.h"

namespace game::menueffects {

namespace {

constexpr engine::Color kOutline{1.0f, 0.86f, 0.4f, 0.9f};
constexpr float kOutlineRadius = 24.0f;
constexpr float kOutlineSeconds = 1.6f;
constexpr float kOutlineGrowth = 40.0f;
constexpr float kFlareWidth = 46.0f;
// One sweep runs three button widths, so the streak is on the face only a third of the time.
constexpr float kFlareSeconds = 3.6f;
constexpr float kFaceRadius = 22.0f;
constexpr float kSparkleSize = 34.0f;
// At 0.08 tiles a second, one tile's width takes 12.5 seconds to pass.
constexpr float kDriftTilesPerSecond = 0.08f;
constexpr engine::Color kDriftTint{1.0f, 0.85f, 0.5f, 0.07f};

}  // namespace

void AddPulsingOutline(engine::GameObject& button, engine::Vector2 size, float delay) {
    engine::GameObject* ring = ui::AddPlaced(button, "Outline", {0.5f, 0.5f}, {}, size);
    // The ring is a child of the button, so it must come first to lie behind the button's other
    // children.
    ring->SetAsFirstSibling();
    panel::FillRounded(*ring, kOutline, kOutlineRadius);
    for (auto* image : ring->GetComponentsInChildren<engine::Image>()) {
        image->SetRaycastTarget(false);
    }
    panel::AddGroup(*ring);
    auto* pulse = ring->AddComponent<ButtonOutlineAnimationScript>();
    pulse->animDuration = kOutlineSeconds;
    // The ring grows by the same margin on both axes, less round a small button so it keeps off its neighbours.
    const float growth = std::min(kOutlineGrowth, size.y * 0.4f);
    // Dividing by the size turns the margin into a scale, so neither side may be zero. A 300 by
    // 100 button grows by 40, giving scales of about 1.13 and 1.4; one of 200 by 60 grows by only
    // 24, giving 1.12 and 1.4.
    pulse->scaleX = 1.0f + growth / size.x;
    pulse->scaleY = 1.0f + growth / size.y;
    pulse->delay = delay;
}

// Needs a child named Face on the button and adds nothing without one. The size should be the
// button's own, as it sets both the streak's height and the length of its run.
void AddFlare(engine::GameObject& button, engine::Vector2 size, float delay) {
    engine::GameObject* face = button.Find("Face");
    if (face == nullptr) {
        return;
    }
    // Clipped to the straight part of the face, clear of its rounded corners.
    engine::GameObject* window = ui::AddStretched(*face, "FlareWindow");
    engine::RectTransform::Of(*window).SetOffsetMin({kFaceRadius, 0.0f});
    engine::RectTransform::Of(*window).SetOffsetMax({-kFaceRadius, 0.0f});
    window->AddComponent<engine::RectMask>();
    // Taking the label's place among the siblings puts the window just under it, so the streak
    // passes behind the text. Without a label the window stays where it was added.
    if (engine::GameObject* label = face->Find("Label")) {
        window->SetSiblingIndex(label->GetSiblingIndex());
    }
    // Anchored on the right edge with its pivot on its left: at x = 1.2 it has just left the face.
    engine::GameObject* flare = ui::AddPlaced(*window, "Flare", {1.0f, 0.5f}, {}, {kFlareWidth, size.y});
    auto& rect = engine::RectTransform::Of(*flare);
    rect.SetPivot({0.0f, 0.5f});
    // The run starts three button widths left of the window's right edge: 900 units for a button
    // 300 wide. Most of that lies outside the mask, which makes the pause between streaks.
    rect.SetAnchoredPosition({-3.0f * size.x, 0.0f});
    ui::AddImage(*flare, {1.0f, 1.0f, 1.0f, 0.3f})->SetRaycastTarget(false);
    // The core is 13.8 wide and lies over the middle of the streak, where the two whites blend to
    // an opacity of about 0.55 against 0.3 at the sides.
    engine::GameObject* core = ui::AddPlaced(*flare, "Core", {0.5f, 0.5f}, {}, {kFlareWidth * 0.3f, size.y});
    ui::AddImage(*core, {1.0f, 1.0f, 1.0f, 0.35f})->SetRaycastTarget(false);
    auto* sweep = flare->AddComponent<FlareAnimationScript>();
    sweep->animDuration = kFlareSeconds;
    sweep->passThrough = true;
    sweep->delay = delay;
}

void AddSparkles(engine::GameObject& parent, engine::Vector2 centre, float radius) {
    // Round the spot, a little off a regular ring so it reads as scattered.
    static constexpr std::array<engine::Vector2, 6> kPlaces{
        {{0.95f, 0.2f}, {0.62f, 0.55f}, {-0.5f, 0.55f}, {-0.98f, -0.05f}, {-0.6f, -0.6f}, {0.7f, -0.55f}}};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        // The places are fractions of the radius: with the centre at (100, 50) and a radius of 60,
        // the first star sits at (157, 62). Stars with an odd index are 23.8 across instead of 34.
        const engine::Vector2 place{centre.x + kPlaces[i].x * radius, centre.y + kPlaces[i].y * radius};
        const float size = kSparkleSize * (i % 2 == 0 ? 1.0f : 0.7f);
        engine::GameObject* sparkle =
            ui::AddPlaced(parent, "Sparkle" + std::to_string(i), {0.5f, 0.5f}, place, {size, size});
        ui::AddImage(*sparkle, {1.0f, 0.93f, 0.55f, 1.0f}, "star")->SetRaycastTarget(false);
        sparkle->AddComponent<SparklingAnimation>();
    }
}

void AddDriftingBand(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     std::string_view sprite) {
    // Looked up before the node is made, so an unknown sprite name leaves no empty band behind.
    const engine::Sprite* picture = engine::SpriteRegistry::Find(sprite);
    if (picture == nullptr) {
        return;
    }
    engine::GameObject* band = ui::AddPlaced(parent, "DriftingBand", {0.5f, 0.5f}, position, size);
    auto* drift = band->AddComponent<loopbg>();
    drift->sprite = *picture;
    drift->Speed = kDriftTilesPerSecond;
    drift->SetColor(kDriftTint);
    drift->SetRaycastTarget(false);
}

// The gradient goes on the text's own object, beside the Text component it shades.
void ShadeTitle(engine::Text& title) {
    auto* shade = title.Owner().AddComponent<myGradient>();
    shade->topColor = {1.0f, 1.0f, 0.85f, 1.0f};
    shade->bottomColor = {1.0f, 0.62f, 0.25f, 1.0f};
}

}  // namespace game::menueffects
