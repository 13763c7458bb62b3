#include "game/player/PlayerController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/input/LookControl.h"
#include "game/player/CarriedGun.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

// How far each step of the view reset moves back towards the start.
constexpr float kViewResetStep = 0.005f;

// The stored gun when the player owns it. An edited or stale save may name no gun, or one the player does not
// own; then the Pistol, the one gun every player owns, is drawn and stored, so the menu shows what is in hand.
int StoredGun(const PlayerController& player) {
    auto& prefs = engine::Preferences::Get();
    const int stored = prefs.GetInt(PreferenceKeys::pk_GunNo, 0);
    if (player.IsGunUnlocked(stored)) {
        return stored;
    }
    const int pistol = static_cast<int>(GunNames::Pistol);
    engine::Log::Warning("The stored gun " + std::to_string(stored) +
                         (stored >= 0 && stored < PlayerController::kGunCount ? " is not owned" : " does not exist") +
                         "; the Pistol is drawn instead");
    prefs.SetInt(PreferenceKeys::pk_GunNo, pistol);
    return pistol;
}

}  // namespace

void PlayerController::Awake() { Instance = engine::Ref<PlayerController>(this); }

void PlayerController::Start() {
    DrawStoredGun();
    playerGunForMultiPlayer = currentGunIndex;
}

void PlayerController::ReadOwnedGuns() {
    const auto& prefs = engine::Preferences::Get();
    // The level writes each gun's key for a save that bought them all, but only once it has started.
    const bool all = prefs.GetInt(PreferenceKeys::pk_AllGuns) == 1;
    for (int i = 0; i < kGunCount; ++i) {
        // The Pistol's key reads 0 when absent, so it is always owned.
        gunUnlocked[static_cast<std::size_t>(i)] = gunUnlocked[static_cast<std::size_t>(i)] || all ||
                                                   prefs.GetInt(PreferenceKeys::GunOwnershipKey(i), -1) == i || i == 0;
    }
}

void PlayerController::DrawStoredGun() {
    ReadOwnedGuns();
    currentGunIndex = StoredGun(*this);
    activateGun(currentGunIndex);
}

void PlayerController::OnDestroy() {
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<PlayerController>();
    }
}

void PlayerController::activateGun(int index) {
    for (int i = 0; i < kGunCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (i == index && playerGuns[slot] == nullptr && gunHolder != nullptr) {
            playerGuns[slot] = BuildCarriedGun(static_cast<GunNames>(i), gunHolder, &gunMechanics[slot]);
            gunMechanics[slot]->rig = this;
        }
        if (engine::GameObject* gun = playerGuns[slot]) {
            gun->SetActive(i == index);
        }
    }
}

void PlayerController::WeaponChange() {
    // At most one full turn: with nothing else owned it comes back to the gun in hand.
    int next = std::clamp(currentGunIndex, 0, kGunCount - 1);
    for (int step = 0; step < kGunCount; ++step) {
        next = (next + 1) % kGunCount;
        if (IsGunUnlocked(next)) {
            break;
        }
    }
    currentGunIndex = next;
    // Stored before the gun is drawn, so a gun drawn for the first time reads its own upgrade levels.
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, currentGunIndex);
    activateGun(currentGunIndex);
}

void PlayerController::MultiPlayerGunSelecting(int index) {
    currentGunIndex = index >= 0 && index < kGunCount ? index : 0;
    activateGun(currentGunIndex);
}

void PlayerController::AIGunSelect() {
    const int gun = std::clamp(playerGunForMultiPlayer, 0, kGunCount - 1);
    if (gun <= static_cast<int>(GunNames::Revolver)) {
        AiGunIndex = engine::Random::Range(0, 2);
    } else if (gun <= static_cast<int>(GunNames::ScarL)) {
        AiGunIndex = engine::Random::Range(static_cast<int>(GunNames::Blaster), static_cast<int>(GunNames::ScarL) + 1);
    } else {
        AiGunIndex = gun;
    }
}

void PlayerController::ResetPlayerView() {
    if (lookControl != nullptr) {
        lookControl->ResetTowardsDefault(kViewResetStep);
    }
}

void PlayerController::UnlockGun(int index) {
    if (index >= 0 && index < kGunCount) {
        gunUnlocked[static_cast<std::size_t>(index)] = true;
    }
}

bool PlayerController::IsGunUnlocked(int index) const {
    return index >= 0 && index < kGunCount && gunUnlocked[static_cast<std::size_t>(index)];
}

GunMechanics* PlayerController::CurrentGun() const {
    return currentGunIndex >= 0 && currentGunIndex < kGunCount ? gunMechanics[static_cast<std::size_t>(currentGunIndex)]
                                                               : nullptr;
}

engine::GameObject* PlayerController::CurrentGunObject() const {
    return currentGunIndex >= 0 && currentGunIndex < kGunCount ? playerGuns[static_cast<std::size_t>(currentGunIndex)]
                                                               : nullptr;
}

}  // namespace game
