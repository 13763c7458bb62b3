#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/GunNames.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class PanelTouchField;

// The gun panel's 3D gun, on the panel's model area: `AllWeapons` holds one model per gun, each built the first
// time it is shown, and only the shown one active. It turns slowly by itself, follows a drag over the model area
// instead while one lasts, and the weapons-view toggle fades the panel's interface away and gives the gun camera the
// whole screen, or brings both back.
//
// The turn is kept as two angles, each wrapped to a half-turn either way, and the rotation is built from them
// every frame: however long the model spins, it never drifts off unit length or turns into NaN.
class GunViewer : public engine::Component {
public:
    static constexpr int kGunCount = static_cast<int>(LastValue<GunNames>) + 1;
    // How long the interface takes to fade out or back in.
    static constexpr float kFadeSeconds = 0.2f;

    PanelTouchField* touchField = nullptr;
    // The camera's inset follows the viewer's own rectangle while the interface is up.
    engine::Camera* gunCamera = nullptr;
    engine::Ref<engine::GameObject> AllWeapons;
    // What the toggle fades: the panel's interface and the top icon bar.
    engine::CanvasGroup* weaponsUIView = nullptr;
    engine::CanvasGroup* cgTopIconBar = nullptr;
    // The toggle button: on the model area's corner with the interface, on the screen's corner without it.
    engine::RectTransform* weaponsUIToggleBtn = nullptr;

    // The automatic turn: degrees per second about each axis of `Direction`.
    bool spinnerEnabled = true;
    engine::Vector3 Direction{0.0f, 1.0f, 0.0f};
    float speed = 10.0f;
    // Degrees per unit of drag.
    float XSensitivity = 2.0f;
    float YSensitivity = 2.0f;
    bool clampVerticalRotation = true;
    float MinimumX = -360.0f;
    float MaximumX = 360.0f;
    bool clampHorizontalRotation = true;
    float MinimumY = -360.0f;
    float MaximumY = 360.0f;
    // The last drag step.
    engine::Vector2 LookAxis;
    // 1 while the interface is shown, -1 while the gun has the screen.
    int weaponsUIToggle = 1;

    // Takes over the models' parent, whose rotation now is where every turn starts, and the camera that draws it.
    void Init(engine::GameObject* weapons, engine::Camera* camera);
    // Shows gun `index` (the Pistol for an index that names no gun) and turns it back to where it starts.
    void ShowGun(int index);
    GunNames ShownGun() const { return shown_; }
    // Turns the model by a drag of `delta` units, as a frame of a drag does.
    void Drag(engine::Vector2 delta);
    // Back to the rotation the model started with; the next turn or drag goes on from there.
    void ResetRotation();
    void weaponsUIViewToggle();

    // The turn about the horizontal (x) and the vertical (y) axis, in degrees within a half-turn either way.
    engine::Vector2 Angles() const { return {pitch_, yaw_}; }
    engine::GameObject* ShownModel() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LookRotation();
    void ApplyRotation();
    // The camera's inset and the toggle's place, for the view as it now is.
    void PlaceView();
    void SetInterfaceShown(bool shown, float fadeSeconds);
    engine::GameObject* Model(GunNames gun);
    // The object holding the models and the camera, which is on exactly while the viewer is.
    engine::GameObject* Rig() const;

    // Read as empty once the scene that holds them unloads, whichever of the rig and the panel goes first.
    std::array<engine::Ref<engine::GameObject>, kGunCount> models_{};
    // Each built model's height, at the common length.
    std::array<float, kGunCount> heights_{};
    GunNames shown_ = GunNames::Pistol;
    engine::Quaternion defaultLocalRotation_;
    float pitch_ = 0.0f;
    float yaw_ = 0.0f;
    // Between OnEnable and OnDisable: the rig is on exactly then.
    bool live_ = false;
};

// The gun viewer on `modelArea`, a rectangle of a panel: the AllWeapons object and its camera far off in the
// world, the window of the interface the camera shows through and the drag area over it. The panel hands it
// the groups to fade and its toggle button.
GunViewer* BuildGunViewer(engine::GameObject& modelArea);

}  // namespace game
