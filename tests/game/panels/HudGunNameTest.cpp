/*
 * Builds a player and a small heads-up display with one label, and checks that the label follows
 * the gun in hand from the first frame on and through weapon changes.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/UiKit.h"
#include "game/panels/HudGunName.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"

namespace game {
namespace {

TEST(HudGunNameTest, NamesTheGunInHandFromTheStartAndAfterEveryWeaponChange) {
    testsupport::SceneHarness harness;
    auto& prefs = engine::Preferences::Get();
    // Gun 6 is stored as owned and as the one in hand before BuildPlayer runs, so the player
    // starts with it.
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(6), 6);
    prefs.SetInt(PreferenceKeys::pk_GunNo, 6);
    engine::GameObject* level = engine::GameObject::Create("Level");
    PlayerController* player = BuildPlayer(level);
    engine::GameObject* hud = engine::GameObject::Create("Hud", level);
    ui::AddCanvas(*hud, 0);
    engine::GameObject* node = ui::AddNode(*hud, "GunName");
    engine::Text* label = ui::AddText(*node, "", 24.0f, engine::Color::White());
    node->AddComponent<HudGunName>()->label = label;
    harness.Frame();
    EXPECT_EQ(label->GetText(), "Shotgun");
    // With no other gun stored as owned, the first change wraps round to the pistol and the second
    // returns to the shotgun.
    for (const char* expected : {"Pistol", "Shotgun"}) {
        player->WeaponChange();
        harness.Frame();
        EXPECT_EQ(label->GetText(), expected);
    }
}

}  // namespace
}  // namespace game
