/*
 * Runs the pause panel's music and sound switches against stored volumes, and checks both the
 * volume left in the preferences and the switch's muted flag. Each case writes its preferences
 * first, then creates the settings component and runs a frame, so the component starts from those
 * values. The presses follow, with no frames between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/panels/level/pausePanelSettings.h"

namespace game {
namespace {

namespace keys = PreferenceKeys;

// The pause panel's switches only mute and unmute: whatever volume the player chose in the menu comes back when a
// switch is turned on again, and a panel opened while muted turns the sound on with its first press.
TEST(PauseSettings, ASwitchMutesAndUnmutingBringsBackTheChosenVolume) {
    struct Case {
        std::string_view name;
        std::string_view volumeKey;
        // Where the volume from before muting is set aside, apart from the volume in use.
        std::string_view keptKey;
        float stored;
        float kept;  // below 0: nothing kept aside
        int presses;
        float expected;
        bool mutedAfter;
    };
    const std::vector<Case> cases = {
        {"music opened muted: the first press turns it on", keys::pk_BGMVolume, keys::pk_BGMVolumeUnmuted, 0.0f, 0.6f,
         1, 0.6f, false},
        {"music muted by its slider: on at full volume", keys::pk_BGMVolume, keys::pk_BGMVolumeUnmuted, 0.0f, -1.0f, 1,
         1.0f, false},
        {"music off and on keeps 0.4", keys::pk_BGMVolume, keys::pk_BGMVolumeUnmuted, 0.4f, -1.0f, 2, 0.4f, false},
        {"music off", keys::pk_BGMVolume, keys::pk_BGMVolumeUnmuted, 0.4f, -1.0f, 1, 0.0f, true},
        {"sound off and on keeps 0.3", keys::pk_SoundVolume, keys::pk_SoundVolumeUnmuted, 0.3f, -1.0f, 2, 0.3f, false},
        {"sound opened muted: the first press turns it on", keys::pk_SoundVolume, keys::pk_SoundVolumeUnmuted, 0.0f,
         0.7f, 1, 0.7f, false},
    };
    for (const Case& c : cases) {
        testsupport::SceneHarness harness;
        auto& prefs = engine::Preferences::Get();
        // Both volumes start at full and the one under test is overwritten afterwards; the other
        // order would wipe out the case's stored value.
        prefs.SetFloat(keys::pk_BGMVolume, 1.0f);
        prefs.SetFloat(keys::pk_SoundVolume, 1.0f);
        prefs.SetFloat(c.volumeKey, c.stored);
        // A negative value leaves the key unwritten, which is how the case of a slider pulled to 0
        // differs from a mute by the switch: it comes back at 1.0.
        if (c.kept >= 0.0f) {
            prefs.SetFloat(c.keptKey, c.kept);
        }
        auto* settings = engine::GameObject::Create("Pause")->AddComponent<pausePanelSettings>();
        harness.Frame();
        const bool music = c.volumeKey == keys::pk_BGMVolume;
        // The flag means muted, so it must be true exactly when the stored volume is 0.
        EXPECT_EQ(music ? settings->Music_bool : settings->Sound_bool, c.stored == 0.0f) << c.name;
        // With 0.4 stored, the first press writes 0 and sets the flag; the second brings back 0.4
        // and clears it.
        for (int i = 0; i < c.presses; ++i) {
            music ? settings->SetMusicVolume() : settings->SetSoundVolume();
        }
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.volumeKey), c.expected) << c.name;
        EXPECT_EQ(music ? settings->Music_bool : settings->Sound_bool, c.mutedAfter) << c.name;
    }
}

}  // namespace
}  // namespace game
