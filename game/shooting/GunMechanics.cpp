/*
 * Turns a call to fire into ray hits, damage, sound and recoil, and runs the gun's magazine,
 * reload and scope. Awake reads the handling data for `gun`, Start loads the upgrade levels, and
 * Update eases the zoom, tracks what lies under the crosshair and starts a reload once the
 * magazine is spent. A shot must pass CanFire, is resolved by Fire_subRoutine and HitOne, then
 * plays its effects. Reloading is a chain of delayed calls, with isReloading blocking shots and
 * scoping until the last. The scope state is shared between guns.
 */
#include "game/shooting/GunMechanics.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Angles.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/art/GunModels.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/Layers.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/input/ButtonState.h"
#include "game/input/FixedTouchField.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/shooting/CameraKick.h"
#include "game/shooting/EffectBurst.h"
#include "game/shooting/ExtraTarget.h"
#include "game/shooting/FlyingPiece.h"
#include "game/shooting/GunHandling.h"
#include "game/shooting/GunMotion.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/PlayerRig.h"
#include "game/shooting/ShootingKit.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"

namespace game {
namespace {

// Shots and aim never meet the gun in hand or its spent casings.
constexpr int kShotLayers = ~(1 << kGunLayer);

// An empty part counts as not contained. A plain find would report it at position 0 of any text,
// and a sound entry with no material name would then play for every surface.
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

// Up along the surface normal, turned about it arbitrarily: a hole or a puff looks the same either way.
engine::Quaternion AlongNormal(const engine::Vector3& normal) {
    const engine::Vector3 up = normal.Normalized();
    // The cross product needs a second axis that is not parallel to the normal. On a flat floor
    // the normal is straight up, so the right axis steps in: right (1,0,0) crossed with up (0,1,0)
    // gives forward (0,0,1).
    const engine::Vector3 side = std::abs(up.y) < 0.99f ? engine::Vector3::Up() : engine::Vector3::Right();
    const engine::Vector3 forward = engine::Vector3::Cross(side, up).Normalized();
    return engine::Quaternion::LookRotation(forward, up);
}

// A stored upgrade level, or the first entry when the save holds none or one past the gun's table.
int StoredLevel(const std::string& key, std::size_t tableSize) {
    const auto& prefs = engine::Preferences::Get();
    if (!prefs.HasKey(key)) {
        return 0;
    }
    const int level = prefs.GetInt(key, 0);
    // A table of 5 entries accepts 0 to 4; a stored 5 or -1 falls back to 0, so the result is a
    // valid index for any table that is not empty.
    return level >= 0 && static_cast<std::size_t>(level) < tableSize ? level : 0;
}

}  // namespace

// `gun` must be set before this runs, because the handling, the model points and the shot sound
// are all looked up by it. The three bound names are the ones the reload chain and outside callers
// can Invoke.
void GunMechanics::Awake() {
    BindMethod("Reload", &GunMechanics::Reload);
    BindMethod("StartReloading", &GunMechanics::StartReloading);
    BindMethod("StopReloading", &GunMechanics::StopReloading);
    fireSource_ = Owner().AddComponent<engine::AudioSource>();
    fireSource_->playOnAwake = false;
    const GunHandling handling = HandlingOf(gun);
    fireRate = handling.fireRate;
    ReloadTime = handling.reloadTime;
    zoom = handling.zoom;
    scopeTime = handling.scopeTime;
    AddMotion(handling);
    // A sound already set on the gun is kept; the library fills only an empty one.
    if (!GunFireSound) {
        GunFireSound = SoundLibrary::Get(SoundLibrary::ShotFor(gun));
    }
    if (!ReloadClip) {
        ReloadClip = SoundLibrary::Get(SoundId::Reload);
    }
}

// Adds the ejection port, the muzzle point and the animator where the gun has none, so parts
// assigned beforehand stay in use. The port and muzzle are children of the gun and therefore
// follow its recoil and reload movement.
void GunMechanics::AddMotion(const GunHandling& handling) {
    const GunModelInfo model = GunModel(gun);
    if (ShellEjectionPoint == nullptr) {
        // The port sits on the right of the receiver, a little behind the muzzle, throwing up and out.
        ShellEjectionPoint = engine::GameObject::Create("ShellEjectionPoint", &Owner());
        ShellEjectionPoint->GetTransform().SetLocalPosition({0.02f, model.muzzle.y, model.muzzle.z * 0.3f});
        ShellEjectionPoint->GetTransform().SetLocalRotation(
            engine::Quaternion::LookRotation(engine::Vector3{1.0f, 0.6f, -0.2f}.Normalized(), engine::Vector3::Up()));
    }
    if (muzzlePoint_ == nullptr) {
        muzzlePoint_ = engine::GameObject::Create("Muzzle", &Owner());
        muzzlePoint_->GetTransform().SetLocalPosition(model.muzzle);
    }
    if (gunAnimator == nullptr) {
        gunAnimator = Owner().AddComponent<engine::Animator>();
        gunAnimator->SetController(GunMotion(gun, handling));
    }
}

void GunMechanics::OnEnable() { ShowOwnCrosshair(); }

// Called from both OnEnable and Start, so it must be harmless to repeat. The colour is reset for
// any gun, while sprite and size change only when the gun has a rig.
void GunMechanics::ShowOwnCrosshair() {
    const ShootingKit* kit = InstanceOf<ShootingKit>();
    engine::Image* crosshair = kit != nullptr ? kit->crosshair.Get() : nullptr;
    if (crosshair == nullptr) {
        return;
    }
    crosshair->SetColor(kit->defaultAimColor);
    // Only a gun in the player's hands changes the player's crosshair.
    if (rig == nullptr) {
        return;
    }
    static const GunSpecs kPlainLook;
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    const GunSpecs& look = specs != nullptr ? *specs : kPlainLook;
    // An unknown sprite name leaves the previous picture in place, but the size below is still
    // applied.
    if (const engine::Sprite* sprite = engine::SpriteRegistry::Find(look.aimSprite)) {
        crosshair->SetSprite(*sprite);
    }
    if (auto* rect = crosshair->Owner().GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta({look.aimSize, look.aimSize});
    }
}

void GunMechanics::Start() {
    // A gun built in hand is enabled before the player hands it its rig; by its first frame it has one.
    ShowOwnCrosshair();
    roundsFiredPerClip = 0;
    CheckAccessoryLevels();
    Instance = engine::Ref<GunMechanics>(this);
    // Must come before the Scope call below, which does nothing while a reload is marked as
    // running.
    isReloading = false;
    // The scope is shared by every gun; a gun drawn while the last one was scoped takes the scope off properly
    // so the look sensitivity comes back with it.
    if (isScoped) {
        Scope(false);
    }
    impactDelay = TopCanvas::gameMap.Get() == GameMap::SR ? 0.1f : 0.15f;
    // Starts with the cooldown already served, so the first shot need not wait.
    timer = fireRate;
    // Needs the zoom that Awake read from the handling data; Scope uses the result as its target
    // angle.
    FOVMainMin = ZoomedFieldOfView(FOVMainMax, zoom);
    EaseTowards(FOVMainMax);
}

// Magnification divides the tangent of the half angle, not the angle itself. For 60 degrees and a
// zoom of 2, tan 30 is 0.577, half of that is 0.289, and the result is about 32.2 degrees rather
// than 30. A zoom below 1 counts as 1, so the view is never widened and the divisor is never 0.
float GunMechanics::ZoomedFieldOfView(float fieldOfView, float zoom) {
    const float half = std::tan(fieldOfView * 0.5f * engine::kDegreesToRadians);
    return 2.0f * std::atan(half / std::max(zoom, 1.0f)) / engine::kDegreesToRadians;
}

// Copies the gun's upgrade tables from the catalogue, then picks the stored level from each. An
// empty table is skipped and leaves the current Damage, Range or MagazineBullets as it was, which
// also keeps StoredLevel's fallback of 0 a valid index.
void GunMechanics::CheckAccessoryLevels() {
    if (const GunSpecs* plan = GameData::Current().FindGun(gun)) {
        damageClass = plan->damage;
        rangeClass = plan->range;
        magazineClass = plan->magazine;
    }
    const int number = static_cast<int>(gun);
    if (!damageClass.DamageLevel.empty()) {
        damageClass.SelectDamageLevel(
            StoredLevel(PreferenceKeys::GunDamageLevelKey(number), damageClass.DamageLevel.size()));
        Damage = damageClass.Damage;
    }
    if (!rangeClass.RangeLevel.empty()) {
        rangeClass.SelectRangeLevel(
            StoredLevel(PreferenceKeys::GunRangeLevelKey(number), rangeClass.RangeLevel.size()));
        Range = rangeClass.Range;
    }
    if (!magazineClass.MagazineBulletsLevel.empty()) {
        magazineClass.SelectMagzineBulletsLevel(
            StoredLevel(PreferenceKeys::GunMagazineLevelKey(number), magazineClass.MagazineBulletsLevel.size()));
        // At least one round: with a magazine of 0 the test in Update would hold with no shot
        // fired, and the gun would reload for ever.
        MagazineBullets = std::max(1, magazineClass.MagazineBullets);
    }
}

engine::Camera* GunMechanics::MainCamera() const {
    if (rig != nullptr && rig->mainCam != nullptr) {
        return rig->mainCam;
    }
    return engine::Camera::Main();
}

void GunMechanics::Update() {
    EaseFieldOfView();
    // Advanced before TrackAim, which may fire by itself, so this frame's time already counts
    // towards the cooldown.
    timer += engine::Time::DeltaTime();
    TrackAim();
    // Checked last, so an auto-shot that empties the magazine starts the reload in the same frame.
    // With 6 rounds, the sixth shot brings the count to 6 and triggers it.
    if (roundsFiredPerClip >= MagazineBullets && !isReloading) {
        Reload();
    }
}

// Starts a new ease from the angle the camera shows now, so a zoom reversed halfway turns back
// without a jump. FOVMainCurrent holds the angle being eased towards, not the one on screen.
void GunMechanics::EaseTowards(float fieldOfView) {
    const engine::Camera* camera = MainCamera();
    easeFrom_ = camera != nullptr ? camera->FieldOfView() : FOVMainCurrent;
    easeTime_ = 0.0f;
    FOVMainCurrent = fieldOfView;
}

void GunMechanics::EaseFieldOfView() {
    // A fixed time rather than a share of each frame, so the zoom arrives when the gun is up at any frame rate.
    easeTime_ += engine::Time::DeltaTime();
    // A scopeTime of 0 or less makes the change at once and avoids dividing by it.
    const float t = scopeTime > 0.0f ? std::clamp(easeTime_ / scopeTime, 0.0f, 1.0f) : 1.0f;
    // Smoothstep, slow at both ends. Easing from 60 to 30 degrees, t = 0.25 gives s = 0.156 and an
    // angle of about 55.3, and t = 0.5 gives 45.
    const float s = 3.0f * t * t - 2.0f * t * t * t;
    const float fieldOfView = easeFrom_ + (FOVMainCurrent - easeFrom_) * s;
    auto ease = [&](engine::Camera* camera) {
        if (camera != nullptr) {
            camera->SetFieldOfView(fieldOfView);
        }
    };
    ease(MainCamera());
    if (rig != nullptr) {
        // The sky's camera gets the same angle, or the sky would not zoom with the world.
        ease(rig->SkyboxCam);
    }
}

// Runs each frame and uses the same view ray and length as a normal shot, so the crosshair's
// colour speaks of what a shot would meet first. Looking at no target, or at nothing, passes
// "Untagged" and puts the crosshair back to its default.
void GunMechanics::TrackAim() {
    engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 origin = camera->GetTransform().Position();
    const engine::Vector3 forward = camera->GetTransform().Forward();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, forward, kShotLength, hit, kShotLayers) && hit.collider != nullptr) {
        const engine::GameObject& object = hit.collider->Owner();
        if (object.GetComponentInParent<TargetBehaviorBase>() != nullptr) {
            CheckWhatIsBeingAimed(object.Tag());
            const LevelControl* control = InstanceOf<LevelControl>();
            const LevelManager* level = InstanceOf<LevelManager>();
            // Auto-shoot only ever fires at bottles: a paper target or a hostage always waits for the player.
            if (control != nullptr && control->isPlayingGame && level != nullptr && level->isAutoShootOn &&
                object.GetComponentInParent<TargetBehaviorDerivedBottle>() != nullptr) {
                // Asked for on every frame the bottle stays in aim; CanFire holds it down to the
                // gun's own fire rate.
                Fire_baseRoutine();
            }
            return;
        }
    }
    CheckWhatIsBeingAimed("Untagged");
}

void GunMechanics::CheckWhatIsBeingAimed(const std::string& tag) {
    ShootingKit* kit = InstanceOf<ShootingKit>();
    if (kit == nullptr) {
        return;
    }
    engine::Image* crosshair = kit->crosshair.Get();
    const engine::Color* goal = nullptr;
    if (tag == "BottleBody" || tag == "TargetBody") {
        goal = &kit->bodyAimColor;
    } else if (tag == "BottleNeck" || tag == "TargetNeck") {
        goal = &kit->neckAimColor;
    } else if (tag == "Hostage") {
        goal = &kit->hostageAimColor;
    }
    // Handled before the crosshair check, so the hostage warning still turns on and off when there
    // is no crosshair.
    if (engine::GameObject* warning = kit->hostageWarning.Get()) {
        warning->SetActive(tag == "Hostage");
    }
    if (crosshair == nullptr) {
        return;
    }
    if (goal == nullptr) {
        crosshair->SetColor(kit->defaultAimColor);
        return;
    }
    // The share of the remaining colour change made this frame: 0.2 for a frame of 0.02 s. The
    // clamp lets a frame longer than 0.1 s finish the change instead of overshooting the goal.
    const float t = std::clamp(engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
    crosshair->SetColor(engine::Color::Lerp(crosshair->GetColor(), *goal, t));
}

// A scene without a level manager counts as not paused, but the shared bullet count must still be
// above 0.
bool GunMechanics::CanFire() const {
    const LevelManager* level = InstanceOf<LevelManager>();
    const bool paused = level != nullptr && level->isGamePause;
    return timer >= fireRate && !isReloading && !paused && LevelManager::BulletsCount.Get() > 0;
}

// The one path by which a shot is taken. The hits are resolved first because the kick depends on
// the score they leave in lastShotScore_, and the timer and round count change only for a shot
// that was really fired.
void GunMechanics::Fire_baseRoutine() {
    if (!CanFire()) {
        return;
    }
    Fire_subRoutine();
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        level->BulletsLeftDone();
    }
    FireEffects();
    if (rig != nullptr && rig->cameraKick != nullptr) {
        rig->cameraKick->Kick(lastShotScore_ > 0);
    }
    timer = 0.0f;
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->isBottleHighLight = false;
    }
    roundsFiredPerClip += 1;
}

void GunMechanics::FireEffects() {
    if (gunAnimator != nullptr) {
        gunAnimator->SetTrigger("fire");
    }
    if (fireSource_ != nullptr) {
        // Varies the pitch between 0.9 and 1.0 so that repeated shots do not sound identical.
        fireSource_->SetPitch(0.9f + 0.1f * engine::Random::Range(0.0f, 1.0f));
        fireSource_->PlayOneShot(GunFireSound);
    }
    if (MuzzleFlash != nullptr) {
        // Switched off first so that a flash still active from the last shot is enabled afresh.
        MuzzleFlash->SetActive(false);
        MuzzleFlash->SetActive(true);
    } else {
        FlashAtMuzzle();
    }
    EjectShell();
}

// Casts the shot, applies each hit in turn until something solid stops it, then hands the score to
// the level. Without a camera the hit list stays empty, yet the level is still told and a match
// still ends the turn.
void GunMechanics::Fire_subRoutine() {
    engine::Camera* camera = MainCamera();
    hits.clear();
    struckStanding_ = false;
    if (camera != nullptr) {
        const engine::Vector3 origin = camera->GetTransform().Position();
        const LevelControl* control = InstanceOf<LevelControl>();
        // A shot aimed by the level control goes towards AiAimPosition instead of along the view.
        // The flag serves one shot and is cleared once used.
        if (isAiTarget && control != nullptr) {
            const engine::Vector3 toAim = control->AiAimPosition - origin;
            const float length = toAim.Length();
            // An aim point exactly at the camera has no direction; the zero vector avoids a
            // division by 0.
            const engine::Vector3 direction = length > 0.0f ? toAim / length : engine::Vector3::Zero();
            hits = engine::Physics::RaycastAll(origin, direction, engine::Physics::kMaxRayDistance, kShotLayers);
            isAiTarget = false;
        } else {
            hits = engine::Physics::RaycastAll(origin, camera->GetTransform().Forward(), kShotLength, kShotLayers);
        }
    }
    // Sensing volumes are no surface: a bullet neither marks them nor stops in them.
    std::erase_if(hits, [](const engine::RaycastHit& hit) { return hit.collider->IsTrigger(); });
    // Relies on the hits running from near to far. Through two panes of glass into a wall with a
    // target behind it, both panes and the wall are struck and the target is not.
    for (const engine::RaycastHit& hit : hits) {
        HitOne(hit);
        // Only glass lets a bullet on; a surface with no material at all is as solid as any wall.
        if (!Contains(hit.collider->PhysicMaterialName(), "Glass")) {
            break;
        }
    }
    LevelManager* level = InstanceOf<LevelManager>();
    // Copied before the shared counter is cleared below: the HUD and the camera kick both need
    // this shot's score, and the next shot must start counting from 0.
    lastShotScore_ = LevelManager::MultipleTargetHit.Get();
    if (level != nullptr) {
        level->ShowGameNumericsInHUD(lastShotScore_, struckStanding_);
    }
    LevelManager::MultipleTargetHit = 0;
    // In a match every shot ends a turn.
    if (level != nullptr && level->isMultiPlayerModeSelect) {
        MatchShotEvent->Raise();
    }
}

// Marks the surface, then splits by what was struck. A target takes damage and plays its
// material's sound after impactDelay; anything else may be pushed and sounds at once.
void GunMechanics::HitOne(const engine::RaycastHit& hit) {
    PlaceImpact(hit);
    ShootingKit& kit = ShootingKit::Get();
    engine::Collider& collider = *hit.collider;
    engine::GameObject& object = collider.Owner();
    const std::string& material = collider.PhysicMaterialName();
    const std::string& tag = object.Tag();
    if (auto* extra = object.GetComponent<ExtraTarget>()) {
        extra->TakeDamanage();
    }
    if (TargetBehaviorBase* target = object.GetComponentInParent<TargetBehaviorBase>()) {
        // A paper target is given the struck collider before the damage call that follows.
        if (tag == "TargetBody" || tag == "TargetNeck") {
            if (auto* paper = object.GetComponentInParent<TargetBehaviorDerivedTarget>()) {
                paper->GetHitData(&collider);
            }
        }
        // An untagged child part of a target does no damage, though it still gets its mark and
        // sound. A hit counts if the part carries a tag or is the very object that holds the
        // target component.
        if (&target->Owner() == &object || tag != "Untagged") {
            target->TakeDamage(Damage, tag);
            // Read after the damage, so it records that at least one target struck by this shot is
            // still alive.
            struckStanding_ = struckStanding_ || !target->isDead;
        }
        for (const PhysicMatSound& sound : kit.physicMatSounds) {
            if (Contains(material, sound.physicMat)) {
                kit.PlayRandom(kit.impactSource, sound.audioClips, impactDelay);
            }
        }
        return;
    }
    if (engine::Rigidbody* body = collider.AttachedRigidbody(); body != nullptr && !body->IsKinematic()) {
        // The normal points out of the surface, so the negative sign pushes the body inwards, at
        // the point struck to let it spin.
        body->AddForceAtPosition(hit.normal * -ImpactForce, hit.point);
    }
    if (material.empty()) {
        // A surface with no material name borrows the first sound entry as its default.
        if (!kit.physicMatSounds.empty()) {
            kit.PlayRandom(kit.impactSource, kit.physicMatSounds.front().audioClips, 0.0f);
        }
        return;
    }
    for (const PhysicMatSound& sound : kit.physicMatSounds) {
        if (Contains(material, sound.physicMat)) {
            kit.PlayRandom(kit.impactSource, sound.audioClips, 0.0f);
        }
    }
}

// Puff and hole are made as children of the struck object, so they move with it and go when it
// goes. Position and rotation are then set in world terms from the hit.
void GunMechanics::PlaceImpact(const engine::RaycastHit& hit) {
    ShootingKit& kit = ShootingKit::Get();
    engine::GameObject& object = hit.collider->Owner();
    const engine::Quaternion rotation = AlongNormal(hit.normal);
    if (kit.impactSmoke) {
        engine::GameObject* puff = kit.impactSmoke.Instantiate(&object);
        puff->GetTransform().SetPosition(hit.point);
        puff->GetTransform().SetRotation(rotation);
    }
    if (kit.bulletHole) {
        engine::GameObject* hole = kit.bulletHole.Instantiate(&object);
        hole->GetTransform().SetPosition(hit.point);
        hole->GetTransform().SetRotation(rotation);
        // Keeps the hole its own size on a stretched or shrunk parent.
        const engine::Vector3 parentScale = object.GetTransform().LossyScale();
        const engine::Vector3 own = hole->GetTransform().LocalScale();
        // A hole of size 0.05 on a parent scaled by 2 gets a local size of 0.025, which shows as
        // 0.05 again. An axis scaled to 0 keeps its value to avoid dividing by 0.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        hole->GetTransform().SetLocalScale(
            {divide(own.x, parentScale.x), divide(own.y, parentScale.y), divide(own.z, parentScale.z)});
        bulletHoleRef = engine::Ref<engine::GameObject>(hole);
    }
}

void GunMechanics::EjectShell() {
    // A gun model without its own ejection port throws casings out to the right of where it is held.
    const engine::Transform& port = ShellEjectionPoint != nullptr ? ShellEjectionPoint->GetTransform() : GetTransform();
    const engine::Vector3 out = ShellEjectionPoint != nullptr ? port.Forward() : port.Right() + port.Up() * 0.5f;
    engine::GameObject* shell = BuildShellCasing(gun);
    shell->GetTransform().SetPosition(port.Position());
    shell->GetTransform().SetRotation(port.Rotation());
    if (auto* casing = shell->GetComponent<FlyingPiece>()) {
        // Normalised because the fallback direction is longer than 1 (about 1.12), which would
        // make those casings fly faster than shellSpeed.
        casing->velocity = out.Normalized() * GameData::Current().effects.shellSpeed;
    }
}

void GunMechanics::FlashAtMuzzle() {
    const engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    // At the muzzle as it stands mid-recoil, and drawn by the gun camera with the gun, so the two line up whatever
    // the zoom of the main camera.
    const engine::Transform& eye = camera->GetTransform();
    const engine::Transform& muzzle = muzzlePoint_ != nullptr ? muzzlePoint_->GetTransform() : eye;
    engine::GameObject* flash = engine::GameObject::Create("MuzzleFlash");
    flash->SetLayer(kGunLayer);
    flash->GetTransform().SetPosition(muzzle.Position());
    // The burst sprays along its object's up axis, so the muzzle's forward is passed as the up
    // direction and the flash leaves along the barrel.
    flash->GetTransform().SetRotation(engine::Quaternion::LookRotation(muzzle.Up(), muzzle.Forward()));
    // The list can be filled after the component is added because EffectBurst reads it in Start,
    // not when it is created.
    flash->AddComponent<EffectBurst>()->bursts = GameData::Current().effects.muzzleFlash;
}

// Blocks firing from this moment, through the lead time and ReloadTime together, until
// StopReloading runs. The round count is cleared here, so the finished reload does not trigger
// another.
void GunMechanics::Reload() {
    isReloading = true;
    Invoke("StartReloading", kReloadLead);
    roundsFiredPerClip = 0;
}

void GunMechanics::StartReloading() {
    ShootingKit& kit = ShootingKit::Get();
    if (kit.reloadSource != nullptr) {
        kit.reloadSource->PlayOneShot(ReloadClip);
    }
    // The look finger is let go rather than held, so the view cannot jump to wherever a pointer happens to be.
    if (rig != nullptr && rig->touchField != nullptr) {
        rig->touchField->Release();
    }
    // The list holds references that may have lost their button, so each is checked before its
    // press is cleared.
    for (const engine::Ref<ButtonState>& button : FireButtons.Get()) {
        if (ButtonState* held = button.Get()) {
            held->buttonPressed = false;
        }
    }
    if (gunAnimator != nullptr) {
        gunAnimator->SetTrigger("reload");
    }
    Invoke("StopReloading", ReloadTime);
}

void GunMechanics::StopReloading() { isReloading = false; }

void GunMechanics::Scope() { Scope(!isScoped); }

void GunMechanics::Scope(bool scoped) {
    // Ignoring a repeated state matters beyond saving work: scoping in twice would store the
    // already slowed sensitivity as the unscoped one.
    if (isReloading || scoped == isScoped.Get()) {
        return;
    }
    // Set before the rest and shared by every gun, which is how Start of the next gun finds a
    // scope left on.
    isScoped = scoped;
    if (gunCameraAnimator != nullptr) {
        gunCameraAnimator->SetBool("Scoped", scoped);
    }
    if (crosshairAnimator != nullptr) {
        crosshairAnimator->SetBool("isScoped", scoped);
    }
    if (rig != nullptr && rig->lookControl != nullptr) {
        LookControl& look = *rig->lookControl;
        // The look slows by the zoom, so a drag moves the magnified view as far on screen as it did before. The
        // unscoped values are kept rather than multiplied back, so any number of scope cycles ends exactly where
        // it began.
        const float slower = std::max(zoom, 1.0f);
        // With a sensitivity of 2 and a zoom of 4, scoping in stores 2 and sets 0.5, and scoping
        // out puts the stored 2 back.
        if (scoped) {
            unscopedSensitivity = engine::Vector2{look.XSensitivity, look.YSensitivity};
            look.XSensitivity /= slower;
            look.YSensitivity /= slower;
        } else if (unscopedSensitivity.Get().x > 0.0f) {
            look.XSensitivity = unscopedSensitivity.Get().x;
            look.YSensitivity = unscopedSensitivity.Get().y;
        } else {
            // Reached when no unscoped value above 0 is stored; undoing the division is then the
            // way back.
            look.XSensitivity *= slower;
            look.YSensitivity *= slower;
        }
    }
    // Aims the ease at the new angle; EaseFieldOfView carries it out over the coming frames.
    EaseTowards(scoped ? FOVMainMin : FOVMainMax);
    if (gunAnimator != nullptr) {
        gunAnimator->SetBool("Scoped", scoped);
        gunAnimator->SetTrigger("scope");
    }
}

}  // namespace game
