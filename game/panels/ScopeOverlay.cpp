#include "game/panels/ScopeOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/art/GunModels.h"
#include "game/core/InstanceOf.h"
#include "game/core/UiKit.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

// The lens fills the canvas height; the black beside and above it reaches past any window shape.
constexpr float kLens = 1080.0f;
constexpr float kBeyond = 4000.0f;
// The black beside the lens reaches a little over its rim, so no seam shows where the two meet.
constexpr float kOverlap = 8.0f;
// The reticle: fine lines with an open centre that leaves the target and the crosshair clear, thick posts
// towards the rim that lead the eye in.
constexpr float kFine = 3.0f;
constexpr float kPost = 12.0f;
constexpr float kGap = 46.0f;
constexpr float kPostStart = 300.0f;
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kDot{0.9f, 0.1f, 0.1f, 1.0f};

void AddBar(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    ui::AddImage(*ui::AddPlaced(parent, name, {0.5f, 0.5f}, position, size), kBlack)->SetRaycastTarget(false);
}

void AddReticle(engine::GameObject& view) {
    const float half = kLens * 0.5f;
    const float fineLength = kPostStart - kGap;
    const float postLength = half - kPostStart;
    for (const float side : {-1.0f, 1.0f}) {
        const float fineMid = side * (kGap + fineLength * 0.5f);
        const float postMid = side * (kPostStart + postLength * 0.5f);
        AddBar(view, "FineH", {fineMid, 0.0f}, {fineLength, kFine});
        AddBar(view, "FineV", {0.0f, fineMid}, {kFine, fineLength});
        AddBar(view, "PostH", {postMid, 0.0f}, {postLength, kPost});
        AddBar(view, "PostV", {0.0f, postMid}, {kPost, postLength});
    }
    ui::AddImage(*ui::AddPlaced(view, "Dot", {0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 6.0f}), kDot)->SetRaycastTarget(false);
}

}  // namespace

bool ScopeOverlay::LookingThroughScope() {
    const PlayerController* player = InstanceOf<PlayerController>();
    const GunMechanics* gun = player != nullptr ? player->CurrentGun() : nullptr;
    return gun != nullptr && GunMechanics::isScoped && !gun->IsReloading() && GunModel(gun->gun).hasScope;
}

void ScopeOverlay::Update() {
    const bool show = LookingThroughScope();
    if (show == shown_) {
        return;
    }
    shown_ = show;
    if (view != nullptr) {
        view->SetActive(show);
    }
    // Switched only when the scope goes on or off, so whatever else turns the gun camera off keeps it off.
    if (PlayerController* player = InstanceOf<PlayerController>(); player != nullptr && player->GunCamera != nullptr) {
        player->GunCamera->SetEnabled(!show);
    }
}

ScopeOverlay* BuildScopeOverlay(engine::GameObject& parent, engine::GameObject& host) {
    engine::GameObject* view = ui::AddStretched(parent, "ScopeOverlay");
    ui::AddImage(*ui::AddPlaced(*view, "Lens", {0.5f, 0.5f}, {0.0f, 0.0f}, {kLens, kLens}), engine::Color::White(),
                 "scope_lens")
        ->SetRaycastTarget(false);
    const float edge = kLens * 0.5f + kBeyond * 0.5f - kOverlap;
    AddBar(*view, "Left", {-edge, 0.0f}, {kBeyond, kBeyond});
    AddBar(*view, "Right", {edge, 0.0f}, {kBeyond, kBeyond});
    AddBar(*view, "Top", {0.0f, edge}, {kLens + kOverlap * 2.0f, kBeyond});
    AddBar(*view, "Bottom", {0.0f, -edge}, {kLens + kOverlap * 2.0f, kBeyond});
    AddReticle(*view);
    view->SetActive(false);
    auto* overlay = host.AddComponent<ScopeOverlay>();
    overlay->view = view;
    return overlay;
}

}  // namespace game
