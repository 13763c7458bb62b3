#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "game/core/GunNames.h"
#include "game/shooting/PlayerRig.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class GunMechanics;

// The first-person player of a level: its stand, its four cameras, the ten guns it carries (only the one in
// hand active) and which of them the player owns.
class PlayerController : public engine::Component, public PlayerRig {
public:
    static constexpr int kGunCount = static_cast<int>(LastValue<GunNames>) + 1;

    static inline engine::ProcessStatic<engine::Ref<PlayerController>> Instance{};

    // The carried gun objects, indexed by gun number.
    std::array<engine::GameObject*, kGunCount> playerGuns{};
    // Whether the player may draw each gun in this level; the Pistol always.
    std::array<bool, kGunCount> gunUnlocked{};
    // The firing behaviour on each carried gun.
    std::array<GunMechanics*, kGunCount> gunMechanics{};
    int currentGunIndex = 0;
    int playerGunForMultiPlayer = 0;
    int AiGunIndex = 0;

    engine::Camera* SpiderCamera = nullptr;
    // The parent of every carried gun: hiding it hides the gun in hand.
    engine::GameObject* gunHolder = nullptr;

    // Every carried gun's object is active exactly when its index is `index`. A gun is built the first
    // time it is drawn, so a level holds only the guns the player actually uses.
    void activateGun(int index);
    // Draws the gun stored as selected, as at the start of a level: the Pistol when the save names no gun the
    // player owns.
    void DrawStoredGun();
    // Marks the guns the save says the player owns; a gun unlocked during the level stays unlocked.
    void ReadOwnedGuns();
    // Steps to the next owned gun (wrapping), stores it as the selected gun and draws it.
    void WeaponChange();
    // Hands the gun between player and rival in a match; an index out of range gives the Pistol.
    void MultiPlayerGunSelecting(int index);
    // The rival's gun, from the class of the player's match gun.
    void AIGunSelect();
    // One small step of the view back towards where the level started it.
    void ResetPlayerView();

    void UnlockGun(int index);
    bool IsGunUnlocked(int index) const;
    // The firing behaviour of the gun in hand, or none while the guns are being built.
    GunMechanics* CurrentGun() const;
    engine::GameObject* CurrentGunObject() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
