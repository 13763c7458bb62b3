/*
 * Checks two parts of the settings panel: adding or taking test coins, and choosing the graphics
 * level. Both work through the saved preferences, and the graphics test also compares the
 * renderer's current level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/GraphicsQuality.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/SettingPanelScript.h"

namespace game {
namespace {

namespace keys = PreferenceKeys;

TEST(SettingPanel, TestCoinsGoUpAndDownButNeverBelowNone) {
    struct Case {
        int coins;
        int amount;
        int expected;
    };
    // 300 less 1000 would be -700 and is held at 0, while 300 plus 250 gives 550; an amount of 0
    // leaves the 40 coins as they are.
    for (const Case& c : std::vector<Case>{{300, -1000, 0}, {300, 250, 550}, {0, -1, 0}, {40, 0, 40}}) {
        testsupport::SceneHarness harness;
        engine::Preferences::Get().SetInt(keys::pk_GameScore, c.coins);
        auto* script = engine::GameObject::Create("Settings")->AddComponent<SettingPanelScript>();
        harness.Frame();
        script->AddCoinsTest(c.amount);
        EXPECT_EQ(engine::Preferences::Get().GetInt(keys::pk_GameScore), c.expected) << c.coins << " " << c.amount;
    }
}

// The choice is the renderer's at once and is what start-up applies next time; a save without one, or with one
// the game never wrote, draws at the highest level.
TEST(SettingPanel, TheGraphicsChoiceIsStoredAndTheRendererDrawsAtIt) {
    testsupport::SceneHarness harness;
    auto* script = engine::GameObject::Create("Settings")->AddComponent<SettingPanelScript>();
    harness.Frame();
    EXPECT_EQ(PlayerSettings::StoredGraphics(), PlayerSettings::kGraphicsHigh);
    script->OnSelectGraphics(0);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::Preferences::Get().GetInt(keys::pk_Graphics, -1), 0);
    EXPECT_EQ(engine::GraphicsQuality::Level(), engine::GraphicsLevel::Low);

    // Puts the renderer back to High by hand, so the Low found next can only come from the stored
    // choice.
    engine::GraphicsQuality::SetLevel(engine::GraphicsLevel::High);
    PlayerSettings::ApplyStoredGraphics();
    EXPECT_EQ(engine::GraphicsQuality::Level(), engine::GraphicsLevel::Low);

    // 7 is no stored level of the game; the renderer stands at Low here, so ending at High is a
    // real change.
    engine::Preferences::Get().SetInt(keys::pk_Graphics, 7);
    PlayerSettings::ApplyStoredGraphics();
    EXPECT_EQ(engine::GraphicsQuality::Level(), engine::GraphicsLevel::High);
}

}  // namespace
}  // namespace game
