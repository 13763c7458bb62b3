#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "game/catalogue/DamageClass.h"
#include "game/catalogue/GunSpecs.h"
#include "game/catalogue/MagazineClass.h"
#include "game/catalogue/RangeClass.h"
#include "game/core/GunNames.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class ButtonState;
struct PlayerRig;

// The gun in the player's hand while a level runs: it fires through the crosshair, lets bullets on through glass,
// reloads after a spent magazine, scopes in and out and tints the crosshair by what it is on.
class GunMechanics : public engine::Component {
public:
    // A bullet's reach; the shot is always this long whatever the range track says.
    static constexpr float kShotLength = 100.0f;
    // Between the last round of a magazine and the reload sound.
    static constexpr float kReloadLead = 0.5f;

    // The last gun that started; the rival's gun in a match, so "the gun in hand" is read from the player.
    static inline engine::ProcessStatic<engine::Ref<GunMechanics>> Instance{};
    static inline engine::ProcessStatic<bool> isScoped{false};
    static inline engine::ProcessStatic<bool> isAiTurn{false};
    static inline engine::ProcessStatic<bool> isAiTarget{false};
    // The level's fire buttons, let go when a reload starts so holding fire does not carry through it.
    static inline engine::ProcessStatic<std::vector<engine::Ref<ButtonState>>> FireButtons{};
    // A shot in a match has been scored: it ends the shooter's turn, which the match takes from here.
    static inline engine::ProcessStatic<engine::Event<>> MatchShotEvent{};

    GunNames gun = GunNames::Pistol;
    // The player carrying this gun; a gun nobody carries fires from the main camera.
    const PlayerRig* rig = nullptr;
    float Damage = 10.0f;
    float Range = 100.0f;
    int MagazineBullets = 6;
    float ImpactForce = 30.0f;
    // Read from the gun's data as it wakes.
    float ReloadTime = GunHandling{}.reloadTime;
    float fireRate = GunHandling{}.fireRate;
    // How many times the scope magnifies the view, and the seconds it takes to get there and back.
    float zoom = GunHandling{}.zoom;
    float scopeTime = GunHandling{}.scopeTime;
    float impactDelay = 0.15f;
    // The field of view the cameras are easing to, the unscoped one, and the scoped one the zoom gives.
    float FOVMainCurrent = 60.0f;
    float FOVMainMax = 60.0f;
    float FOVMainMin = 60.0f;
    bool isReloading = false;

    DamageClass damageClass;
    RangeClass rangeClass;
    MagazineClass magazineClass;

    // Run-time state of the current shot and magazine.
    float timer = 0.0f;
    std::vector<engine::RaycastHit> hits;
    int roundsFiredPerClip = 0;
    engine::Ref<engine::GameObject> bulletHoleRef;

    engine::ClipHandle GunFireSound;
    engine::ClipHandle ReloadClip;
    engine::GameObject* ShellEjectionPoint = nullptr;
    engine::GameObject* MuzzleFlash = nullptr;
    // The gun model's own animator, and the gun camera's, which carries the "Scoped" pose.
    engine::Animator* gunAnimator = nullptr;
    engine::Animator* gunCameraAnimator = nullptr;
    engine::Animator* crosshairAnimator = nullptr;

    // One shot if the gun is ready: the fire buttons call it every frame while held, auto-shoot when on a bottle.
    virtual void Fire_baseRoutine();
    // The shot itself: every hit along the ray, on through glass, then the shot's summed score to the HUD.
    void Fire_subRoutine();
    void Fire() { Fire_baseRoutine(); }
    // What a shot looks and sounds like at the gun: recoil, report, flash and the spent shell.
    void FireEffects();
    // Whether a press now would fire: the fire rate has passed, not reloading, not paused, bullets left.
    bool CanFire() const;

    void Reload();
    void StartReloading();
    void StopReloading();
    bool IsReloading() const { return isReloading; }

    // Toggles the scope; refused while reloading.
    void Scope();
    void Scope(bool scoped);
    // The field of view that magnifies `fieldOfView` `zoom` times: the tangent of the half angle shrinks by it.
    static float ZoomedFieldOfView(float fieldOfView, float zoom);

    // Weapon change is allowed only when the gun is neither reloading nor scoped.
    bool WeaponChangeAllowed() const { return !isReloading && !isScoped; }

    void CheckWhatIsBeingAimed(const std::string& tag);
    // Reads the stored upgrade levels of the selected gun into the three tracks, clamped to their tables.
    void CheckAccessoryLevels();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Camera* MainCamera() const;
    // The crosshair in its default colour and, for a gun in the player's hands, in this gun's picture and size.
    void ShowOwnCrosshair();
    // Starts the cameras' ease towards `fieldOfView`, from wherever they are now.
    void EaseTowards(float fieldOfView);
    void EaseFieldOfView();
    // The gun's own motion and the points its flash and shells come from, for a model built without them.
    void AddMotion(const GunHandling& handling);
    void TrackAim();
    void HitOne(const engine::RaycastHit& hit);
    void PlaceImpact(const engine::RaycastHit& hit);
    void EjectShell();
    // A short burst of sparks at the muzzle, for a gun model that brings no flash of its own.
    void FlashAtMuzzle();

    // The look sensitivity from before scoping in; shared like the scope itself, since any gun may scope out.
    static inline engine::ProcessStatic<engine::Vector2> unscopedSensitivity{};

    engine::AudioSource* fireSource_ = nullptr;
    engine::GameObject* muzzlePoint_ = nullptr;
    // The field of view each ease starts from, and the seconds it has run.
    float easeFrom_ = 60.0f;
    float easeTime_ = 0.0f;
    // What the last shot scored, summed over everything it struck.
    int lastShotScore_ = 0;
    // Whether the shot struck a target that is still standing after it.
    bool struckStanding_ = false;
};

}  // namespace game
