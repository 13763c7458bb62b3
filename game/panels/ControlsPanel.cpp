#include "game/panels/ControlsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/GunSpecs.h"
#include "game/core/InstanceOf.h"
#include "game/core/Offers.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/UiKit.h"
#include "game/input/ButtonState.h"
#include "game/input/GamepadLook.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/match/GunsBase.h"
#include "game/panels/ControlHint.h"
#include "game/panels/LevelTutorialHints.h"
#include "game/panels/ScopeOverlay.h"
#include "game/panels/TopBarFit.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/ShootingKit.h"

namespace game {
namespace {

constexpr int kRightMouse = 1;
// A light rim around a dark, see-through face: the control reads over bright sky and sand as well as over dark
// walls, and the world still shows through it.
const engine::Color kButtonRim{1.0f, 1.0f, 1.0f, 0.7f};
const engine::Color kButtonFace{0.06f, 0.08f, 0.13f, 0.5f};
constexpr float kButtonRimWidth = 5.0f;
// Auto-shoot at work: the control's face turns green.
const engine::Color kAutoShootOnFace{0.12f, 0.62f, 0.3f, 0.85f};
const engine::Color kCounterBadge{1.0f, 0.8f, 0.22f, 1.0f};
const engine::Color kCounterDigits{0.08f, 0.08f, 0.1f, 1.0f};

void AddControlFace(engine::GameObject& node) {
    ui::AddImage(node, kButtonRim, "disc");
    ui::AddImage(*ui::AddStretched(node, "Face", kButtonRimWidth), kButtonFace, "disc")->SetRaycastTarget(false);
}

engine::Button* AddRoundButton(engine::GameObject& canvas, const char* name, engine::Vector2 anchor,
                               engine::Vector2 position, float size, const std::string& label) {
    engine::GameObject* node = ui::AddPlaced(canvas, name, anchor, position, {size, size});
    AddControlFace(*node);
    ui::AddText(*ui::AddStretched(*node, "Label"), label, size * 0.22f, engine::Color::White(),
                engine::TextAnchor::MiddleCenter, true);
    return node->AddComponent<engine::Button>();
}

// Hidden until the level controller finds that the level has bottles for it to fire at.
void BuildAutoShootControl(engine::GameObject& group, ControlsPanel& panel) {
    engine::GameObject* control =
        ui::AddPlaced(group, "AutoShootControl", {0.0f, 0.0f}, {220.0f, 560.0f}, {150.0f, 150.0f});
    AddControlFace(*control);
    engine::Image* onFace =
        ui::AddImage(*ui::AddStretched(*control, "OnFace", kButtonRimWidth), kAutoShootOnFace, "disc");
    onFace->SetRaycastTarget(false);
    ui::AddText(*ui::AddStretched(*control, "Label"), Caption(TextId::ControlsAuto), 32.0f, engine::Color::White(),
                engine::TextAnchor::MiddleCenter, true);
    engine::GameObject* badge = ui::AddPlaced(*control, "CounterBadge", {1.0f, 1.0f}, {-12.0f, -12.0f}, {56.0f, 56.0f});
    ui::AddImage(*badge, kCounterBadge, "disc")->SetRaycastTarget(false);
    panel.autoShootCounterText = ui::AddText(*ui::AddStretched(*badge, "AutoShootCounterText"), "", 34.0f,
                                             kCounterDigits, engine::TextAnchor::MiddleCenter, true);
    panel.autoShootToggle = control->AddComponent<engine::Toggle>();
    panel.autoShootToggle->SetCheckmark(onFace);
    panel.autoShootToggle->onValueChanged.Add(&panel, &ControlsPanel::AutoShootChanged);
    // Above the control rather than beside it, where it would hide the targets on the left of the range.
    panel.autoShootTutorial = AddControlHint(group, "AutoShootTutorial", {0.0f, 0.0f}, {300.0f, 750.0f},
                                             {440.0f, 110.0f}, Caption(TextId::ControlsAutoHint));
    control->SetActive(false);
}

}  // namespace

bool ControlsPanel::FireHeld() const {
    return firePressed || engine::Input::GetKey(engine::Key::Space) ||
           engine::Gamepad::GetButton(engine::PadButton::RightTrigger) ||
           (fireLeftState != nullptr && fireLeftState->buttonPressed) ||
           (fireRightState != nullptr && fireRightState->buttonPressed);
}

PlayerController* ControlsPanel::Player() const { return InstanceOf<PlayerController>(); }

void ControlsPanel::PressScope() {
    if (PlayerController* player = Player(); player != nullptr && player->CurrentGun() != nullptr) {
        player->CurrentGun()->Scope();
    }
}

void ControlsPanel::PressWeaponChange() {
    PlayerController* player = Player();
    if (player == nullptr || weaponChangeButton == nullptr || !weaponChangeButton->IsInteractable() ||
        !weaponChangeButton->Owner().ActiveInHierarchy()) {
        return;
    }
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_WeaponChangeTutorialShown, 1);
    if (weaponChangeTutorial != nullptr) {
        weaponChangeTutorial->SetActive(false);
    }
    player->WeaponChange();
    // The heavy gun carries six times the bullets; changing to or from it rescales what is left.
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        level->CheckAmmoMultiplier();
    }
}

void ControlsPanel::AutoShootChanged(bool on) {
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        level->AutoShootToggleBtn(on);
    }
}

void ControlsPanel::ConnectLevel(LevelManager& level) const {
    level.AutoShootControl = autoShootToggle != nullptr ? &autoShootToggle->Owner() : nullptr;
    level.AutoShootCounterText = autoShootCounterText;
    level.AutoShootTutorial = autoShootTutorial;
    level.weaponChangeTutorial = weaponChangeTutorial;
}

void ControlsPanel::PressPause() {
    LevelManager* level = InstanceOf<LevelManager>();
    const LevelControl* control = InstanceOf<LevelControl>();
    if (level != nullptr && control != nullptr && control->isPlayingGame && !level->IsPaused &&
        !level->FollowCameraHasView()) {
        level->Pause(false);
    }
}

void ControlsPanel::Update() {
    // An offer over the level takes the keys: back closes it, and nothing fires behind it.
    if (Offers::IsDisplayingOffer()) {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) {
            Offers::CloseTopOffer();
        }
        return;
    }
    LevelManager* level = InstanceOf<LevelManager>();
    // On the keyboard, P and Escape pause, and Escape (the back key) leaves the pause panel again; on a pad, Start
    // pauses and resumes, and B is the back key. The auto-shoot offer sits over the pause it made: the back key
    // first closes the offer, leaving the paused level behind it.
    const bool pausePanelUp = level != nullptr && level->PausePanel != nullptr && level->PausePanel->ActiveSelf();
    const bool offerUp =
        level != nullptr && level->WatchRewardedVideoPanel != nullptr && level->WatchRewardedVideoPanel->ActiveSelf();
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Back);
    const bool start = engine::Gamepad::GetButtonDown(engine::PadButton::Start);
    if (offerUp && back) {
        level->CloseWatchRVPanel();
    } else if (pausePanelUp && (back || start)) {
        if (level->IsPaused) {
            level->Resume(false);
        } else if (level->isMultiPlayerModeSelect) {
            level->ResumeMultiPlayer(false);
        }
    } else if (!pausePanelUp &&
               (engine::Input::GetKeyDown(engine::Key::P) || engine::Input::GetKeyDown(engine::Key::Escape) || start)) {
        PressPause();
    }
    // The controls belong to the in-play interface: they hide with it while the camera follows a bullet or the
    // level is paused, and nothing fires or scopes meanwhile.
    const GunsBase* match = InstanceOf<GunsBase>();
    const bool shown = (level == nullptr || level->GamePlay == nullptr || level->GamePlay->ActiveInHierarchy()) &&
                       (match == nullptr || !match->ControlsHidden());
    if (group != nullptr && group->ActiveSelf() != shown) {
        group->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    PlayerController* player = Player();
    GunMechanics* gun = player != nullptr ? player->CurrentGun() : nullptr;
    if (weaponChangeButton != nullptr) {
        // Derived every frame rather than switched by scope and reload events, so a reload that ends while
        // scoped cannot hand the button back. A match is shot with the gun it was started with.
        const bool inMatch = level != nullptr && level->isMultiPlayerModeSelect;
        weaponChangeButton->Owner().SetActive(!inMatch &&
                                              engine::Preferences::Get().GetInt(PreferenceKeys::pk_GunBought) > 0);
        weaponChangeButton->SetInteractable(gun == nullptr || gun->WeaponChangeAllowed());
    }
    if (gun == nullptr) {
        return;
    }
    // The countdown flag marks live play: a fire held over the instruction panel, or after the winning shot while
    // the complete panel is on its way, spends no bullet.
    if (FireHeld() && LevelControl::TimerStart) {
        gun->Fire();
    }
    if (LevelControl::TimerStart && player->lookControl != nullptr) {
        player->lookControl->AddLook(GamepadLook::DragOver(engine::Time::DeltaTime()));
    }
    if (engine::Input::GetKeyDown(engine::Key::Q) || engine::Input::GetMouseButtonDown(kRightMouse) ||
        engine::Gamepad::GetButtonDown(engine::PadButton::LeftTrigger)) {
        PressScope();
    }
    if (engine::Input::GetKeyDown(engine::Key::E) || engine::Gamepad::GetButtonDown(engine::PadButton::LeftShoulder) ||
        engine::Gamepad::GetButtonDown(engine::PadButton::RightShoulder)) {
        PressWeaponChange();
    }
    // Y works the AUTO switch as a press on it would, only while it is offered.
    if (engine::Gamepad::GetButtonDown(engine::PadButton::Y) && autoShootToggle != nullptr &&
        autoShootToggle->Owner().ActiveInHierarchy() && autoShootToggle->IsInteractable()) {
        autoShootToggle->SetIsOn(!autoShootToggle->IsOn());
    }
}

ControlsPanel* BuildControlsPanel(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("Controls", parent);
    ui::AddCanvas(*root, 5);
    auto* panel = root->AddComponent<ControlsPanel>();
    engine::GameObject* group = ui::AddStretched(*root, "Group");
    panel->group = group;
    // First, so the controls draw over the scope's black; it hides with them while a bullet is followed.
    BuildScopeOverlay(*group, *root);

    panel->fireLeft =
        AddRoundButton(*group, "BtnFireLeft", {0.0f, 0.0f}, {220.0f, 300.0f}, 200.0f, Caption(TextId::ControlsFire));
    panel->fireRight =
        AddRoundButton(*group, "BtnFireRight", {1.0f, 0.0f}, {-220.0f, 260.0f}, 240.0f, Caption(TextId::ControlsFire));
    panel->fireLeftState = panel->fireLeft->Owner().AddComponent<ButtonState>();
    panel->fireRightState = panel->fireRight->Owner().AddComponent<ButtonState>();
    // The gun lets go of both when a reload starts, so holding fire does not carry through it.
    GunMechanics::FireButtons = std::vector<engine::Ref<ButtonState>>{engine::Ref<ButtonState>(panel->fireLeftState),
                                                                      engine::Ref<ButtonState>(panel->fireRightState)};
    // Scope and gun change stand in a column above the right fire button, clear of the gun in hand, which fills
    // the lower middle of the screen.
    panel->scopeButton =
        AddRoundButton(*group, "BtnScope", {1.0f, 0.0f}, {-220.0f, 480.0f}, 150.0f, Caption(TextId::ControlsScope));
    panel->scopeButton->onClick.Add(panel, &ControlsPanel::PressScope);
    panel->weaponChangeButton = AddRoundButton(*group, "WeaponChangeBtn", {1.0f, 0.0f}, {-220.0f, 660.0f}, 150.0f,
                                               Caption(TextId::ControlsGun));
    panel->weaponChangeButton->onClick.Add(panel, &ControlsPanel::PressWeaponChange);

    // In a top strip of its own that fits the screen as the HUD's does, so it keeps its place beside the timer.
    panel->pauseButton = AddRoundButton(*AddTopBar(*group), "BtnPause", {1.0f, 1.0f}, {-380.0f, -70.0f}, 90.0f, "");
    ui::AddImage(*ui::AddStretched(panel->pauseButton->Owner(), "Icon", 18.0f), engine::Color::White(), "pause")
        ->SetRaycastTarget(false);
    panel->pauseButton->onClick.Add(panel, &ControlsPanel::PressPause);

    panel->weaponChangeTutorial = AddControlHint(*group, "WeaponChangeTutorial", {1.0f, 0.0f}, {-500.0f, 660.0f},
                                                 {380.0f, 100.0f}, Caption(TextId::ControlsGunHint));
    BuildAutoShootControl(*group, *panel);
    LevelTutorialHints::Build(*group);

    // The crosshair takes no rays, so a drag that starts on it still turns the view. The gun drawn gives it its own
    // picture and size; the kit's colours tint it by what it is on.
    const GunSpecs plainLook;
    engine::GameObject* aim =
        ui::AddPlaced(*group, "Crosshair", {0.5f, 0.5f}, {0.0f, 0.0f}, {plainLook.aimSize, plainLook.aimSize});
    panel->crosshair = ui::AddImage(*aim, engine::Color::White(), plainLook.aimSprite);
    panel->crosshair->SetRaycastTarget(false);
    ShootingKit::Get().crosshair = engine::Ref<engine::Image>(panel->crosshair);

    // Shown by the gun while the crosshair rests on a hostage, just under it where the eye already is.
    engine::GameObject* warning =
        ui::AddPlaced(*group, "HostageWarning", {0.5f, 0.5f}, {0.0f, -90.0f}, {460.0f, 56.0f});
    ui::AddImage(*warning, {0.55f, 0.05f, 0.05f, 0.85f})->SetRaycastTarget(false);
    ui::AddText(*ui::AddStretched(*warning, "Label"), Caption(TextId::ControlsHostageWarning), 30.0f,
                engine::Color::White(), engine::TextAnchor::MiddleCenter, true);
    warning->SetActive(false);
    ShootingKit::Get().hostageWarning = engine::Ref<engine::GameObject>(warning);
    return panel;
}

}  // namespace game
