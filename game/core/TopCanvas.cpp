#include "game/core/TopCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceEntry.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DayLongBonus.h"
#include "game/core/PreferenceKeys.h"

namespace game {

namespace keys = PreferenceKeys;

namespace {

constexpr float kSliderTick = 0.01f;
constexpr float kMusicShare = 0.2f;
// Each effect is made near full scale; at this share a shot, its glass and its casing landing together still
// sum under full scale, and a single shot stands clearly over the music without burying it.
constexpr float kEffectsShare = 0.5f;

// A volume the save lacks is stored at its default; so is one the game could not have written (not a finite
// float: a damaged or hand-edited save), which would otherwise silence or blow up the mixer.
void KeepVolume(engine::PreferenceStore& prefs, std::string_view key, float initial) {
    if (std::isfinite(prefs.GetFloat(key, std::nanf("")))) {
        return;
    }
    if (prefs.HasKey(key)) {
        engine::Log::Warning("The saved " + std::string(key) + " is not a finite number; it is set back to " +
                             engine::FormatPreferenceFloat(initial));
    }
    prefs.SetFloat(key, initial);
}

// The game never leaves the wallet below none; a save that does is put right, so what is shown is what is stored.
void KeepCoinsAtLeastNone(engine::PreferenceStore& prefs) {
    if (const int coins = prefs.GetInt(keys::pk_GameScore); coins < 0) {
        engine::Log::Warning("The saved coins were " + std::to_string(coins) + "; they are set to 0");
        prefs.SetInt(keys::pk_GameScore, 0);
    }
}

}  // namespace

TopCanvas::TopCanvas() {
    BindMethod("UpdateSlider", &TopCanvas::UpdateSlider);
    BindMethod("ShowNextBG", &TopCanvas::ShowNextBG);
}

void TopCanvas::Start() {
    if (!Instance.Get()) {
        Instance = engine::Ref<TopCanvas>(this);
    } else {
        engine::Destroy(&Owner());
    }
    engine::DontDestroyOnLoad(&Owner());

    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(keys::pk_TutorialComplete, 1);
    engine::Time::SetTargetFrameRate(60);
    if (loadingSlider != nullptr) {
        loadingSlider->SetValue(0.0f);
        loadingSlider->SetValue(loadingSlider->MinValue());
    }
    if (loadingTips != nullptr) {
        loadingTips->SetText("");
    }
    KeepVolume(prefs, keys::pk_BGMVolume, keys::BGMVolumeInitial);
    KeepVolume(prefs, keys::pk_SoundVolume, keys::SoundVolumeInitial);
    KeepCoinsAtLeastNone(prefs);
    bulletTransform = &GetTransform();
}

void TopCanvas::Update() {
    if (bulletTransform == nullptr || loadingSlider == nullptr) {
        return;
    }
    const float v = std::clamp(loadingSlider->Value(), 0.0f, 1.0f);
    engine::Vector3 position = bulletTransform->LocalPosition();
    position.x = minPosition + (maxPosition - minPosition) * v;
    bulletTransform->SetLocalPosition(position);
}

int TopCanvas::MatchDifficulty() const {
    const bool chosen[] = {isEasymMatch, isMediumMatch, isHardMatch, isExpertMatch};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        if (chosen[difficulty]) {
            return difficulty;
        }
    }
    return -1;
}

void TopCanvas::ShowLoadingPanel(bool show) {
    TopCanvas* root = Instance.Get().Get();
    if (root != nullptr && root->LoadingPanel != nullptr) {
        root->LoadingPanel->SetActive(show);
    }
    // Showing twice must not double the bar's speed: the ticks restart instead.
    CancelInvoke("UpdateSlider");
    CancelInvoke("ShowNextBG");
    if (show) {
        InvokeRepeating("UpdateSlider", 0.0f, kSliderTick);
        InvokeRepeating("ShowNextBG", slideDelay, slideDelay);
    }
}

void TopCanvas::UpdateSlider() {
    if (loadingSlider != nullptr) {
        loadingSlider->SetValue(loadingSlider->Value() + loadingSpeed * kSliderTick);
    }
}

void TopCanvas::ShowNextBG() {
    if (loadingSlider != nullptr && loadingSlider->Value() == loadingSlider->MaxValue()) {
        loadingSlider->SetValue(loadingSlider->MinValue());
        if (TopCanvas* root = Instance.Get().Get()) {
            root->ShowLoadingPanel(false);
        }
        return;
    }
    // A missing picture list or image simply leaves the background as it is.
    if (!useSpriteArray || sprites.empty() || LoadingBGImg == nullptr) {
        return;
    }
    const int count = static_cast<int>(sprites.size());
    if (random) {
        LoadingBGImg->SetSprite(sprites[static_cast<std::size_t>(engine::Random::Range(0, count))]);
        return;
    }
    if (bgIndex >= count || bgIndex < 0) {
        bgIndex = 0;
    }
    LoadingBGImg->SetSprite(sprites[static_cast<std::size_t>(bgIndex)]);
    ++bgIndex;
}

void TopCanvas::SetAmmoMultiplier() {
    auto& prefs = engine::Preferences::Get();
    ammoMultiplier = IsActive(prefs, DayLongBonus::DoubleAmmo) ? 2 : 1;
    if (prefs.GetInt(keys::pk_3xAmmoToday) == 1) {
        ammoMultiplier = 3;
    }
    coinMultiplier = IsActive(prefs, DayLongBonus::DoubleCoins) ? 2 : 1;
}

engine::Routine TopCanvas::MusicLevelcontrol(engine::Ref<engine::AudioSource> source, float targetVolume,
                                             float multiplierOverall) {
    auto goal = [&] {
        const float stored = engine::Preferences::Get().GetFloat(keys::pk_BGMVolume);
        // A source holds volumes in 0..1; a goal outside could never be met.
        return std::clamp(targetVolume * multiplierOverall * stored, 0.0f, 1.0f);
    };
    for (;;) {
        co_await engine::WaitForSecondsRealtime{0.001f};
        if (!source) {
            co_return;
        }
        const float step = musicChangeSpeed * 0.01f;
        const float target = goal();
        const float volume = source->Volume();
        if (std::fabs(target - volume) <= step) {
            source->SetVolume(target);
        } else {
            source->SetVolume(volume + (target > volume ? step : -step));
        }
        if (source->Volume() == goal()) {
            co_return;
        }
    }
}

void TopCanvas::SetMusicVolume(engine::AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    const float volume = engine::Preferences::Get().GetFloat(keys::pk_BGMVolume) * kMusicShare;
    source->SetIgnoreListenerVolume(true);
    source->SetVolume(volume);
    char line[48];
    std::snprintf(line, sizeof line, "setvolume %g", volume);
    engine::Log::Info(line);
}

void TopCanvas::SetSFXVolume() {
    engine::AudioListener::SetVolume(engine::Preferences::Get().GetFloat(keys::pk_SoundVolume) * kEffectsShare);
}

}  // namespace game
