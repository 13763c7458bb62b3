/*
 * Follows stored upgrade levels from the preferences to their effect in play: shots needed to put
 * a target down, rounds fired before a reload, and the range figure on the gun. Hold writes the
 * levels, builds a player under a new level object and returns the gun in hand; TargetAhead then
 * puts a slab in the line of sight and Shoot fires at it without waiting. Expected values are
 * looked up in the same loaded data through Specs. The tests go through several levels in one
 * scene, so each round ends by destroying what it built.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {
namespace {

// Levels default to 0, so a test names only the one it is about and the others stay at the first
// entry of their tables.
struct Upgrades {
    int damage = 0;
    int range = 0;
    int magazine = 0;
};

// The level's player with the shipped guns, handed the stored gun with its stored upgrade levels, aiming at
// whatever a test puts in front of it.
class GunUpgradesTest : public ::testing::Test {
protected:
    // Everything is stored before BuildPlayer, which sets the gun up from it. The result can be
    // null, so callers assert on it before use.
    GunMechanics* Hold(GunNames gun, Upgrades levels) {
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        auto& prefs = engine::Preferences::Get();
        const int number = static_cast<int>(gun);
        prefs.SetInt(PreferenceKeys::GunOwnershipKey(number), number);
        prefs.SetInt(PreferenceKeys::pk_GunNo, number);
        prefs.SetInt(PreferenceKeys::GunDamageLevelKey(number), levels.damage);
        prefs.SetInt(PreferenceKeys::GunRangeLevelKey(number), levels.range);
        prefs.SetInt(PreferenceKeys::GunMagazineLevelKey(number), levels.magazine);
        // Another gun's upgrades are not this gun's.
        const int other = (number + 1) % PlayerController::kGunCount;
        prefs.SetInt(PreferenceKeys::GunDamageLevelKey(other), 4);
        prefs.SetInt(PreferenceKeys::GunMagazineLevelKey(other), 4);
        LevelManager::BulletsCount = 1000;
        player_ = BuildPlayer(engine::GameObject::Create("Level"));
        harness_.Frame();
        harness_.Frame();
        GunMechanics* held = player_->CurrentGun();
        EXPECT_NE(held, nullptr);
        if (held != nullptr) {
            EXPECT_EQ(held->gun, gun);
        }
        return held;
    }

    // A target of `health` straight ahead of the player's eye, `distance` away.
    TargetBehaviorBase* TargetAhead(float distance, float health) {
        const engine::Transform& eye = player_->mainCam->GetTransform();
        engine::GameObject* slab = engine::GameObject::Create("Slab");
        // Placed on the eye's axis and turned like the eye, the slab faces the shot squarely, with
        // two metres to spare on each side of the aim point.
        slab->GetTransform().SetPosition(eye.Position() + eye.Forward() * distance);
        slab->GetTransform().SetRotation(eye.Rotation());
        slab->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.1f});
        auto* target = slab->AddComponent<TargetBehaviorBase>();
        target->Health = health;
        // No frame runs between placing the slab and the shot, so the collider's new position has
        // to be handed to the physics here, or the shot could miss it.
        engine::Physics::SyncTransforms();
        return target;
    }

    static void Shoot(GunMechanics& gun) {
        // Makes the pause between shots count as over, so that Fire is not held back by the rate
        // of fire.
        gun.timer = gun.fireRate;
        gun.Fire();
    }

    const GunSpecs& Specs(GunNames gun) const { return *GameData::Current().FindGun(gun); }

    testsupport::SceneHarness harness_;
    PlayerController* player_ = nullptr;
};

TEST_F(GunUpgradesTest, AnUpgradedDamagePutsATargetDownInFewerShots) {
    // With the same loss at each hit, 3 shots for 30 health mean a damage of at least 10 but under
    // 15, and 2 shots at least 15 but under 30.
    const struct {
        GunNames gun;
        int level;
        int shots;  // against a target of 30 health
    } cases[] = {
        {GunNames::Pistol, 0, 3},
        {GunNames::Pistol, 4, 2},
        {GunNames::Revolver, 0, 3},
        {GunNames::Revolver, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.gun)) + " damage level " + std::to_string(c.level));
        GunMechanics* gun = Hold(c.gun, {.damage = c.level});
        ASSERT_NE(gun, nullptr);
        EXPECT_FLOAT_EQ(gun->Damage, Specs(c.gun).damage.DamageLevel[static_cast<std::size_t>(c.level)]);
        TargetBehaviorBase* target = TargetAhead(10.0f, 30.0f);
        int shots = 0;
        // The limit of 10 ends the loop if shots miss or do no damage; the count then fails the
        // check instead of hanging the test.
        while (target->Health > 0.0f && shots < 10) {
            Shoot(*gun);
            ++shots;
        }
        EXPECT_EQ(shots, c.shots);
        // The slab was created without a parent, so destroying the level does not remove it. Left
        // standing, it would be in the way of the next case.
        engine::Destroy(&target->Owner());
        engine::Destroy(player_->Owner().Parent());
        harness_.Frame();
    }
}

TEST_F(GunUpgradesTest, AnUpgradedMagazineFiresMoreRoundsBeforeTheReload) {
    for (const int level : {0, 4}) {
        SCOPED_TRACE(level);
        GunMechanics* gun = Hold(GunNames::Pistol, {.magazine = level});
        ASSERT_NE(gun, nullptr);
        // Enough health that the target outlasts the whole magazine.
        TargetAhead(10.0f, 1e6f);
        gun->fireRate = 0.0f;
        int rounds = 0;
        // The round that empties the magazine is counted before the reload is noticed, so the
        // total equals the magazine's size. The limit of 50 stops a gun that never reloads.
        while (!gun->IsReloading() && rounds < 50) {
            Shoot(*gun);
            ++rounds;
            harness_.Frame();
        }
        EXPECT_EQ(rounds, Specs(GunNames::Pistol).magazine.MagazineBulletsLevel[static_cast<std::size_t>(level)]);
        engine::Destroy(player_->Owner().Parent());
        harness_.Frame();
    }
}

// The range track is what the gun panel shows of a gun's reach; a shot reaches as far as any shot does, so an
// upgrade never takes away a target the player could hit before.
TEST_F(GunUpgradesTest, TheRangeLevelReachesTheGunAndAShotReachesBeyondItAtEveryLevel) {
    for (const int level : {0, 4}) {
        SCOPED_TRACE(level);
        GunMechanics* gun = Hold(GunNames::Pistol, {.range = level});
        ASSERT_NE(gun, nullptr);
        const float range = Specs(GunNames::Pistol).range.RangeLevel[static_cast<std::size_t>(level)];
        EXPECT_FLOAT_EQ(gun->Range, range);
        // Twenty metres beyond the gun's stated range, so a shot cut off at Range would leave the
        // health at 100.
        TargetBehaviorBase* far = TargetAhead(range + 20.0f, 100.0f);
        Shoot(*gun);
        EXPECT_LT(far->Health, 100.0f);
        engine::Destroy(player_->Owner().Parent());
        engine::Destroy(&far->Owner());
        harness_.Frame();
    }
}

}  // namespace
}  // namespace game
