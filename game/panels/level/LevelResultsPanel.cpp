/*
 * Lays out the result of a won level so that a 3D picture can show through the interface.
 * BuildLevelResultsPanel gets the window's rectangle from ResultsWindow and cuts it out of the
 * card; BuildResultsPart cuts the same rectangle out of its own inset, then frames it, covers it
 * and sets up a stage with a light and camera. The objects that change later are handed over
 * through two components on the part, LevelManagerReferences and BottleShowcase. Holes, frame and
 * cover line up only while they all come from ResultsWindow and kWindowSize.
 */
#include "game/panels/level/LevelResultsPanel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/level/BottleShowcase.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/Spinner.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The showcase camera clears to this colour, so it is what shows around the bottle.
constexpr Color kWindowBack{0.05f, 0.07f, 0.12f, 1.0f};
constexpr Color kFrame{1.0f, 0.8f, 0.22f, 0.9f};
// Shared by the hole, the framed container and the cover, so a change here keeps the three in
// step.
constexpr Vector2 kWindowSize{360.0f, 210.0f};
// The stage stands far below every map, out of reach of the level's camera.
constexpr float kStageDepth = -3000.0f;
// Bottle models are a few tenths of a unit tall; on the stage they stand as tall as the window is high.
constexpr float kBottleScale = 80.0f;

// A thin gold frame round the window; the inside stays clear for the showcase camera's picture.
void AddFrame(engine::GameObject& window) {
    constexpr float width = 5.0f;
    // Anchors pin each bar to one edge and the offsets grow it outwards, so no bar covers the
    // picture. Top and Bottom also run 5 units past both ends to fill the corners (370 by 5 for a
    // 360 wide window), while Left and Right keep the window's own height.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    } sides[] = {
        {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {-width, 0.0f}, {width, width}},
        {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {-width, -width}, {width, 0.0f}},
        {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {-width, 0.0f}, {0.0f, 0.0f}},
        {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {width, 0.0f}},
    };
    for (const auto& side : sides) {
        engine::GameObject* bar = ui::AddNode(window, side.name);
        engine::RectTransform& rect = engine::RectTransform::Of(*bar);
        rect.SetAnchors(side.anchorMin, side.anchorMax);
        rect.SetOffsetMin(side.offsetMin);
        rect.SetOffsetMax(side.offsetMax);
        ui::AddImage(*bar, kFrame)->SetRaycastTarget(false);
    }
}

// What fills the window's place while no new bottle is on show: the card's own layers, and a promise.
engine::GameObject* AddCover(engine::GameObject& part, const engine::Rect& window) {
    engine::GameObject* cover = ui::AddPlaced(part, "ShowcaseCover", {0.5f, 0.5f}, window.Center(), kWindowSize);
    // Same order as on the card itself: the border colour lies under the face, and the part's
    // inset over both. In another order the translucent colours would blend differently and the
    // covered hole would stand out.
    for (const Color layer : {panel::kCardBorder, panel::kCardFill, panel::kInset}) {
        ui::AddImage(*ui::AddStretched(*cover, "Layer"), layer)->SetRaycastTarget(false);
    }
    panel::AddIcon(*cover, "Lock", "lock", {0.0f, 25.0f}, 90.0f, {1.0f, 1.0f, 1.0f, 0.5f});
    panel::AddLabel(*cover, "Caption", Caption(TextId::ResultsMoreBottles), {0.0f, -55.0f}, {340.0f, 36.0f}, 24.0f,
                    panel::kMuted);
    return cover;
}

// The stage: the place new bottles stand on, the pedestal copied under each, a light and the camera filming them.
void AddStage(engine::GameObject& window, LevelManagerReferences& refs, BottleShowcase& showcase) {
    engine::GameObject* stage = engine::GameObject::Create("BottleStage", &window);
    stage->GetTransform().SetLocalPosition({0.0f, kStageDepth, 0.0f});

    // Whatever is put under this node takes on its scale and its turning: a model 0.3 units tall
    // stands 24 tall on the stage.
    engine::GameObject* place = engine::GameObject::Create("UnlockedBottlePlace", stage);
    place->GetTransform().SetLocalScale({kBottleScale, kBottleScale, kBottleScale});
    auto* turn = place->AddComponent<Spinner>();
    turn->speed = 70;
    refs.unlockedBottlePlace = place;

    // The pedestal hangs from the stage and not from the bottle place, so it is neither scaled by
    // 80 nor turned. Six units high and centred at -3, it has its top at height 0, level with the
    // place.
    engine::GameObject* pedestal = engine::GameObject::Create("BottleCube", stage);
    pedestal->GetTransform().SetLocalPosition({0.0f, -3.0f, 0.0f});
    pedestal->GetTransform().SetLocalScale({18.0f, 6.0f, 18.0f});
    engine::Material stone;
    stone.color = Color::FromBytes(120, 96, 70);
    pedestal->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f})), stone);
    refs.bottleCube = pedestal;

    engine::GameObject* sun = engine::GameObject::Create("ShowcaseLight", stage);
    sun->GetTransform().SetEulerAngles({45.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>()->SetIntensity(1.1f);

    engine::GameObject* eye = engine::GameObject::Create("ShowcaseCamera", stage);
    eye->GetTransform().SetLocalPosition({0.0f, 10.0f, -70.0f});
    // The eye is 70 units in front of the stage, well inside the clip planes, and the far plane at
    // 400 ends the view long before the 3000 units that separate the stage from the maps.
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(30.0f);
    camera->SetClipPlanes(1.0f, 400.0f);
    camera->SetDepth(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kWindowBack);

    showcase.window = &window;
    showcase.camera = camera;
    showcase.stage = stage;
}

void AddNextBottleBar(engine::GameObject& part, LevelManagerReferences& refs, Vector2 position) {
    engine::GameObject* group = ui::AddPlaced(part, "NextBottleFilled", {0.5f, 0.5f}, position, {360.0f, 60.0f});
    panel::AddLabel(*group, "Caption", Caption(TextId::ResultsNextBottle), {0.0f, 18.0f}, {360.0f, 28.0f}, 22.0f,
                    panel::kMuted);
    engine::GameObject* bar = ui::AddPlaced(*group, "Bar", {0.5f, 0.5f}, {0.0f, -14.0f}, {340.0f, 22.0f});
    ui::AddImage(*bar, {0.15f, 0.18f, 0.25f, 1.0f})->SetRaycastTarget(false);
    // The fill is inset by 3 units, which leaves the dark bar visible as a rim round it.
    engine::GameObject* fill = ui::AddStretched(*bar, "Fill", 3.0f);
    refs.nextBottleFillAmount = ui::AddImage(*fill, Color::FromBytes(90, 200, 255));
    // A filled image shows only the given share of itself, so progress is set through the fill
    // amount and the node is never resized. It starts empty.
    refs.nextBottleFillAmount->SetType(engine::ImageType::Filled);
    refs.nextBottleFillAmount->SetFillMethod(engine::FillMethod::Horizontal);
    refs.nextBottleFillAmount->SetFillAmount(0.0f);
    refs.nextBottleFillAmount->SetRaycastTarget(false);
    refs.nextBottleFilled = group;
}

}  // namespace

// Fixed to the part's upper right corner, 30 units in from the right and 40 down from the top. A
// part of 720 by 340 gives right 330 and top 130, so the window is x -30, y -80, 360 by 210, with
// its centre at (150, 25).
engine::Rect ResultsWindow(Vector2 partSize) {
    const float right = partSize.x / 2.0f - 30.0f;
    const float top = partSize.y / 2.0f - 40.0f;
    return {right - kWindowSize.x, top - kWindowSize.y, kWindowSize.x, kWindowSize.y};
}

LevelManagerReferences* BuildResultsPart(engine::GameObject& parent, Vector2 position, Vector2 size) {
    engine::GameObject* part = ui::AddPlaced(parent, "LevelResults", {0.5f, 0.5f}, position, size);
    const engine::Rect window = ResultsWindow(size);
    // The inset has to leave the window open too, or it would tint the camera's picture.
    panel::FillRounded(*part, panel::kInset, 22.0f, &window);
    auto* refs = part->AddComponent<LevelManagerReferences>();
    refs->gPanel = GamePanels::LevelResults;

    // The badge column is centred 130 units in from the left edge: at x -230 for a part 720 wide,
    // so the 170 wide badge ends at -145, clear of the window's left edge at -30.
    const float left = -size.x / 2.0f + 130.0f;
    panel::AddLabel(*part, "BadgeCaption", Caption(TextId::ResultsBadge), {left, size.y / 2.0f - 36.0f},
                    {220.0f, 32.0f}, 24.0f, panel::kMuted);
    refs->badgePlacement = panel::AddIcon(*part, "BadgePlacement", "badge_1", {left, -10.0f}, 170.0f);

    // The container has exactly the window's place and size, so the frame added to it follows the
    // edges of the hole.
    engine::GameObject* container =
        ui::AddPlaced(*part, "UnlockedBottleContainer", {0.5f, 0.5f}, window.Center(), kWindowSize);
    panel::AddLabel(*container, "Caption", Caption(TextId::ResultsNewBottles), {0.0f, kWindowSize.y / 2.0f + 24.0f},
                    {360.0f, 34.0f}, 26.0f, panel::kTitle);
    AddFrame(*container);
    // The showcase must exist before AddStage, which stores the window, camera and stage in it.
    // The cover is a sibling of the container, so either can be switched without the other.
    auto* showcase = part->AddComponent<BottleShowcase>();
    showcase->cover = AddCover(*part, window);
    AddStage(*container, *refs, *showcase);
    refs->UnlockedBottleContainer = container;
    // Centred under the window: with a height of 340 the bar's group sits at y -130 and reaches up
    // to -100, 20 units below the window's bottom edge.
    AddNextBottleBar(*part, *refs, {window.Center().x, -size.y / 2.0f + 40.0f});
    return refs;
}

void BuildLevelResultsPanel(engine::GameObject& root) {
    // No backdrop is added on this panel: AddBackdrop's veil has no hole and would darken the
    // showcase picture.
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    const Vector2 partPosition{0.0f, -10.0f};
    const Vector2 partSize{720.0f, 340.0f};
    // ResultsWindow measures from the part's centre but the card wants its hole measured from its
    // own, so the part's offset is added: y -80 becomes -90. The part must be built below with the
    // same position and size.
    engine::Rect hole = ResultsWindow(partSize);
    hole.x += partPosition.x;
    hole.y += partPosition.y;
    engine::GameObject* card = panel::AddMainCard(root, {820.0f, 600.0f}, {}, &hole);
    panel::AddTitle(*card, Caption(TextId::ResultsTitle), {0.0f, 220.0f}, 600.0f, 72.0f);
    BuildResultsPart(*card, partPosition, partSize);
    panel::AddButton(*card, "BtnContinue", {0.0f, -230.0f}, {380.0f, 100.0f}, panel::Tone::Go,
                     Caption(TextId::Continue), "arrow")
        ->onClick.Add(caller, &LevelManagerCaller::CloseBadgePanel);
}

}  // namespace game
