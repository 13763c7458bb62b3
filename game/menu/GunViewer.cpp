#include "game/menu/GunViewer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Angles.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneWindow.h"
#include "game/art/GunModels.h"
#include "game/core/EnumNames.h"
#include "game/core/Layers.h"
#include "game/core/UiKit.h"
#include "game/effects/HighLight.h"
#include "game/input/PanelTouchField.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Far below the menu's stand, where no other camera looks; the viewer's camera sees only the gun layer anyway.
constexpr Vector3 kRigPlace{0.0f, -2000.0f, 0.0f};
// Every gun is scaled to this length, so a pistol and a sniper rifle fill the view alike.
constexpr float kModelLength = 1.0f;
constexpr float kCameraFieldOfView = 30.0f;
// How much of the view's width the gun's length takes, and at most of its height the gun's height, so a long
// rifle and a tall pistol both show large and whole in a wide inset as on the whole screen.
constexpr float kFill = 0.7f;
// Side on, barrel to the right and tipped a little towards the eye.
constexpr Vector3 kStartAngles{-8.0f, 90.0f, 0.0f};
// Where the toggle sits while the gun has the screen: the bottom right corner, in fractions of the screen.
constexpr engine::Rect kFullViewToggle{0.9375f, 0.0f, 0.0625f, 0.125f};
// Its size beside the model area's top right corner while the interface is shown, and the gap between them:
// outside the picture, so a turning barrel never goes under it.
constexpr Vector2 kInsetToggleSize{0.05f, 0.0889f};
constexpr float kInsetToggleGap = 0.01f;

float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

// A turn kept within its limits; the limits of a full turn either way never bite.
float Limited(float degrees, bool clamp, float minimum, float maximum) {
    const float wrapped = Wrapped(degrees);
    return clamp ? std::clamp(wrapped, minimum, maximum) : wrapped;
}

// The box around every mesh under `root`, in `root`'s own space.
void MeshBounds(engine::GameObject& root, Vector3& low, Vector3& high) {
    constexpr float kFar = std::numeric_limits<float>::max();
    low = {kFar, kFar, kFar};
    high = {-kFar, -kFar, -kFar};
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->GetMesh()) {
            continue;
        }
        for (const Vector3& position : renderer->GetMesh()->positions) {
            const Vector3 p =
                root.GetTransform().InverseTransformPoint(renderer->Owner().GetTransform().TransformPoint(position));
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
}

engine::Rect ScreenFraction(const engine::Rect& pixels) {
    const Vector2 screen = engine::Canvas::ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

// The group of the menu's top icon bar, found beside the panels on the canvas.
engine::CanvasGroup* FindTopIconBar(engine::GameObject& from) {
    for (engine::GameObject* at = from.Parent(); at != nullptr; at = at->Parent()) {
        if (engine::GameObject* bar = at->Find("TopIconBar")) {
            auto* group = bar->GetComponent<engine::CanvasGroup>();
            return group != nullptr ? group : bar->AddComponent<engine::CanvasGroup>();
        }
    }
    return nullptr;
}

}  // namespace

void GunViewer::Init(engine::GameObject* weapons, engine::Camera* camera) {
    AllWeapons = weapons;
    gunCamera = camera;
    if (weapons != nullptr) {
        defaultLocalRotation_ = weapons->GetTransform().LocalRotation();
    }
    // A viewer built inside a scene under construction wakes later, or never if its panel is closed first.
    if (engine::GameObject* rig = Rig()) {
        rig->SetActive(live_);
    }
}

void GunViewer::ShowGun(int index) {
    shown_ = index >= 0 && index < kGunCount ? static_cast<GunNames>(index) : GunNames::Pistol;
    engine::GameObject* model = Model(shown_);
    for (const engine::Ref<engine::GameObject>& other : models_) {
        if (other) {
            other->SetActive(other.Get() == model);
        }
    }
    ResetRotation();
}

engine::GameObject* GunViewer::ShownModel() const { return models_[static_cast<std::size_t>(shown_)].Get(); }

engine::GameObject* GunViewer::Model(GunNames gun) {
    engine::Ref<engine::GameObject>& kept = models_[static_cast<std::size_t>(gun)];
    if (kept || AllWeapons.Get() == nullptr) {
        return kept.Get();
    }
    // Built the first time it is shown, centred on the turn's pivot and scaled to the common length.
    engine::GameObject* model = engine::GameObject::Create(std::string(ToString(gun)), AllWeapons.Get());
    kept = model;
    BuildGunModel(gun, model, kGunLayer);
    // A debug build lets a developer light the model's parts up against the stage (G, and D to undo).
    for (engine::MeshRenderer* part : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        part->Owner().AddComponent<HighLight>();
    }
    Vector3 low;
    Vector3 high;
    MeshBounds(*model, low, high);
    const float length = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    if (length > 0.0f) {
        const float scale = kModelLength / length;
        model->GetTransform().SetLocalScale({scale, scale, scale});
        model->GetTransform().SetLocalPosition((low + high) * (-0.5f * scale));
        heights_[static_cast<std::size_t>(gun)] = (high.y - low.y) * scale;
    }
    return model;
}

void GunViewer::Drag(Vector2 delta) {
    LookAxis = delta;
    LookRotation();
}

void GunViewer::LookRotation() {
    pitch_ = Limited(pitch_ - LookAxis.y * YSensitivity * Direction.x, clampVerticalRotation, MinimumX, MaximumX);
    yaw_ = Limited(yaw_ + LookAxis.x * XSensitivity * Direction.y, clampHorizontalRotation, MinimumY, MaximumY);
    ApplyRotation();
}

void GunViewer::ResetRotation() {
    pitch_ = 0.0f;
    yaw_ = 0.0f;
    ApplyRotation();
}

void GunViewer::ApplyRotation() {
    if (engine::GameObject* weapons = AllWeapons.Get()) {
        // The drag turns the gun about the screen's own axes, whatever pose it started in.
        weapons->GetTransform().SetLocalRotation(engine::Quaternion::Euler({pitch_, yaw_, 0.0f}) *
                                                 defaultLocalRotation_);
    }
}

void GunViewer::Update() {
    if (touchField != nullptr && touchField->Pressed) {
        spinnerEnabled = false;
        Drag(touchField->TouchDist);
        return;
    }
    spinnerEnabled = true;
    const float step = speed * engine::Time::DeltaTime();
    pitch_ = Limited(pitch_ + Direction.x * step, clampVerticalRotation, MinimumX, MaximumX);
    yaw_ = Limited(yaw_ + Direction.y * step, clampHorizontalRotation, MinimumY, MaximumY);
    ApplyRotation();
}

void GunViewer::LateUpdate() { PlaceView(); }

void GunViewer::OnEnable() {
    live_ = true;
    if (engine::GameObject* rig = Rig()) {
        rig->SetActive(true);
    }
    PlaceView();
}

void GunViewer::OnDisable() {
    live_ = false;
    // The top icon bar outlives this panel: leaving with the interface hidden must not leave it hidden.
    if (weaponsUIToggle < 0) {
        weaponsUIToggle = 1;
        SetInterfaceShown(true, 0.0f);
    }
    if (engine::GameObject* rig = Rig()) {
        rig->SetActive(false);
    }
}

void GunViewer::OnDestroy() {
    if (engine::GameObject* rig = Rig()) {
        engine::Destroy(rig);
    }
}

engine::GameObject* GunViewer::Rig() const {
    engine::GameObject* weapons = AllWeapons.Get();
    return weapons != nullptr ? weapons->Parent() : nullptr;
}

void GunViewer::weaponsUIViewToggle() {
    weaponsUIToggle = -weaponsUIToggle;
    if (cgTopIconBar == nullptr) {
        cgTopIconBar = FindTopIconBar(Owner());
    }
    SetInterfaceShown(weaponsUIToggle > 0, kFadeSeconds);
    PlaceView();
}

void GunViewer::SetInterfaceShown(bool shown, float fadeSeconds) {
    for (engine::CanvasGroup* group : {weaponsUIView, cgTopIconBar}) {
        if (group == nullptr) {
            continue;
        }
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
        engine::Tween::Kill(group);
        const float alpha = shown ? 1.0f : 0.0f;
        if (fadeSeconds > 0.0f) {
            engine::Tween::Fade(group, alpha, fadeSeconds);
        } else {
            group->SetAlpha(alpha);
        }
    }
}

void GunViewer::PlaceView() {
    if (Rig() == nullptr) {
        return;
    }
    const bool inset = weaponsUIToggle > 0;
    const engine::Rect area = ScreenFraction(engine::RectTransform::Of(Owner()).PixelRect());
    if (gunCamera != nullptr) {
        gunCamera->SetViewportRect(inset ? area : engine::Rect{0.0f, 0.0f, 1.0f, 1.0f});
        const engine::Rect pixels = gunCamera->PixelRect();
        if (pixels.width > 0.0f && pixels.height > 0.0f) {
            // The height of view the camera needs at the model, and the distance that gives it.
            const float aspect = pixels.width / pixels.height;
            const float height =
                std::max(kModelLength / (kFill * aspect), heights_[static_cast<std::size_t>(shown_)] / kFill);
            const float distance = height * 0.5f / std::tan(kCameraFieldOfView * 0.5f * engine::kDegreesToRadians);
            gunCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, -distance});
        }
    }
    if (weaponsUIToggleBtn != nullptr) {
        const engine::Rect at = inset ? engine::Rect{area.XMax() + kInsetToggleGap, area.YMax() - kInsetToggleSize.y,
                                                     kInsetToggleSize.x, kInsetToggleSize.y}
                                      : kFullViewToggle;
        weaponsUIToggleBtn->SetAnchors({at.x, at.y}, {at.XMax(), at.YMax()});
        weaponsUIToggleBtn->SetOffsetMin({});
        weaponsUIToggleBtn->SetOffsetMax({});
    }
}

GunViewer* BuildGunViewer(engine::GameObject& modelArea) {
    engine::GameObject* rig = engine::GameObject::Create("GunViewerRig");
    rig->GetTransform().SetPosition(kRigPlace);
    engine::GameObject* weapons = engine::GameObject::Create("AllWeapons", rig);
    weapons->GetTransform().SetLocalEulerAngles(kStartAngles);
    engine::GameObject* eye = engine::GameObject::Create("GunCam", rig);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kCameraFieldOfView);
    camera->SetClipPlanes(0.1f, 10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    camera->SetCullingMask(1u << kGunLayer);
    camera->SetDepth(5.0f);

    auto* viewer = modelArea.AddComponent<GunViewer>();
    viewer->Init(weapons, camera);
    ui::AddStretched(modelArea, "GunWindow")->AddComponent<engine::SceneWindow>()->SetCamera(camera);
    // The drag area lies over the picture; it is clear, but it takes the presses.
    engine::GameObject* field = ui::AddStretched(modelArea, "TouchField");
    ui::AddImage(*field, engine::Color::Clear());
    // It still takes presses while the panel around it is faded away and closed to touch: the gun on the whole
    // screen is the one to turn.
    field->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
    viewer->touchField = field->AddComponent<PanelTouchField>();
    return viewer;
}

}  // namespace game
