/*
 * Fills the gun panel's widgets from the gun's data and the saved preferences. Show is the way in:
 * it sets the model, names, ratings, category and pick buttons, then the buttons that depend on
 * ownership and the video counter. No data or save value is kept here, so a purchase or an upgrade
 * appears only once Show runs again. Widget pointers are mostly tested before use, so a panel that
 * lacks some of them still works.
 */
#include "game/menu/GunSelectionView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/GunShop.h"
#include "game/menu/GunViewer.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Acts only on a real change, so showing the same gun again does not switch objects that are
// already right.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->GetText() != value) {
        text->SetText(value);
    }
}

engine::Text* LabelOf(engine::Button* button) {
    return button != nullptr ? button->Owner().GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Rounds to the nearest whole number, halves away from zero: 72.5 gives "73".
std::string Whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// Only the bar is clamped; the figure prints the percentage as it was passed in.
void ShowRating(const GunSelectionView::Rating& rating, float percent) {
    if (rating.fill != nullptr) {
        rating.fill->SetFillAmount(std::clamp(percent / 100.0f, 0.0f, 1.0f));
    }
    SetText(rating.value, Caption(TextId::MenuGunPercent, {Whole(percent)}));
}

// The level of a track as the panel counts it, from 1, and whether a level above it is left.
struct TrackState {
    int level;
    bool raisable;
};

// Stored levels count from 0. In a track of five values, stored level 3 gives {4, true} and stored
// level 4 gives {5, false}. An empty track is never raisable.
TrackState StateOf(int level, std::size_t length) { return {level + 1, level + 1 < static_cast<int>(length)}; }

}  // namespace

float GunSelectionView::RatingOf(float percent, float value, float firstValue) {
    // A track without a usable first value cannot be scaled, so the base percentage stands and the
    // division by zero is avoided.
    if (firstValue <= 0.0f) {
        return percent;
    }
    // A base of 60 with a first value of 20 and a current value of 25 gives 60 * 25 / 20 = 75.
    // Large upgrades stop at 100.
    return std::clamp(percent * value / firstValue, 0.0f, 100.0f);
}

void GunSelectionView::Show(GunNames gun, GunNames selected) {
    ShowModel(gun);
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    SetText(gunName, ToString(gun));
    SetText(modelName, specs != nullptr ? specs->modelName : std::string());
    // A gun without data still gets its name, but the ratings and the category stay as the last
    // gun left them.
    if (specs != nullptr) {
        ShowRatings(*specs);
        ShowCategory(specs->gunCategory);
    }
    for (std::size_t index = 0; index < gunPickBtns.size(); ++index) {
        if (gunPickBtns[index] != nullptr) {
            // The shown gun's own pick button is the one that can't be pressed. This array is
            // indexed by gun number, hence the comparison of the two as integers.
            gunPickBtns[index]->SetInteractable(static_cast<int>(index) != static_cast<int>(gun));
        }
    }
    ShowOwnership(gun, gun == selected);
    ShowVideoCounter(gun);
}

// ShowGun resets the rotation, so it is called only for a change of gun or when no model exists
// yet. The model test is needed because ShownGun returns a gun even before anything was built.
void GunSelectionView::ShowModel(GunNames gun) {
    // The same gun again keeps its turn.
    if (viewer != nullptr && (viewer->ShownModel() == nullptr || viewer->ShownGun() != gun)) {
        viewer->ShowGun(static_cast<int>(gun));
    }
}

void GunSelectionView::ShowCategory(GunCategory category) {
    for (std::size_t index = 0; index < gunCatPickers.size(); ++index) {
        const bool shown = static_cast<int>(index) == static_cast<int>(category);
        if (gunCatPickers[index] != nullptr) {
            gunCatPickers[index]->SetInteractable(!shown);
        }
        SetActive(gunbtnTabs[index], shown);
    }
}

// Range and damage are scaled by their tracks, while aim has no track and shows its value
// directly.
void GunSelectionView::ShowRatings(const GunSpecs& specs) {
    ShowRating(aim, specs.AimValue);
    const float firstRange = specs.range.RangeLevel.empty() ? 0.0f : specs.range.RangeLevel.front();
    ShowRating(range, RatingOf(specs.RangeValue, specs.range.Range, firstRange));
    const float firstDamage = specs.damage.DamageLevel.empty() ? 0.0f : specs.damage.DamageLevel.front();
    ShowRating(damage, RatingOf(specs.DamageValue, specs.damage.Damage, firstDamage));
    SetText(magazine, Caption(TextId::MenuGunRounds, {std::to_string(specs.magazine.MagazineBullets)}));
    // Must keep the order of upgradeBtns, as the loop below pairs the two by index.
    const TrackState tracks[] = {
        StateOf(specs.damage.damageLevel, specs.damage.DamageLevel.size()),
        StateOf(specs.range.rangeLevel, specs.range.RangeLevel.size()),
        StateOf(specs.magazine.magazineLevel, specs.magazine.MagazineBulletsLevel.size()),
    };
    for (std::size_t index = 0; index < upgradeBtns.size(); ++index) {
        if (engine::Button* button = upgradeBtns[index]) {
            const TrackState& track = tracks[index];
            button->SetInteractable(track.raisable);
            // The button names the level it leads to: stored level 1 is level 2 to the player, so
            // the caption says 3.
            SetText(LabelOf(button), track.raisable ? Caption(TextId::MenuGunUpgrade, {std::to_string(track.level + 1)})
                                                    : Caption(TextId::MenuGunUpgradeTop));
        }
    }
}

// Sets the select, next, upgrade and buy buttons. An owned gun gets select and the upgrades, plus
// next if it is also the selected one. One not owned gets the buy button if it has a coin price or
// an unlock level; otherwise that stays hidden too.
void GunSelectionView::ShowOwnership(GunNames gun, bool selected) {
    const auto& prefs = engine::Preferences::Get();
    const bool owned = IsGunOwned(prefs, gun);
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    const int unlockLevel = gunshop::UnlockLevel(gun);
    // A progress gun keeps its (disabled) buy button: it carries the note of when the gun opens.
    const bool forSale = !owned && specs != nullptr && (specs->BuyRequirement >= 0 || unlockLevel > 0);
    if (SelectGunBtn != nullptr) {
        SetActive(&SelectGunBtn->Owner(), owned);
        SelectGunBtn->SetInteractable(!selected);
        SetText(LabelOf(SelectGunBtn), Caption(selected ? TextId::MenuGunSelected : TextId::MenuGunSelect));
    }
    // NEXT takes the selected gun into the modes; a gun only looked at has to be selected first.
    SetActive(GunNextbtn, owned && selected);
    for (engine::Button* button : upgradeBtns) {
        if (button != nullptr) {
            SetActive(&button->Owner(), owned);
        }
    }
    // Only the buy button's own parts follow, so leaving here skips nothing else.
    if (BuyGunBtn == nullptr) {
        return;
    }
    SetActive(&BuyGunBtn->Owner(), forSale);
    BuyGunBtn->SetInteractable(unlockLevel == 0);
    SetActive(coin_icon_obj, unlockLevel == 0);
    // Blank for a progress gun, whose note takes this place: the Blaster, for example, shows its
    // level 10 and no price.
    SetText(buyPrice, unlockLevel == 0 && specs != nullptr ? std::to_string(specs->BuyRequirement) : std::string());
    if (UnlockGun_on_level_txt != nullptr) {
        SetActive(&UnlockGun_on_level_txt->Owner(), unlockLevel > 0);
        SetText(UnlockGun_on_level_txt, Caption(TextId::MenuGunUnlockAfter, {std::to_string(unlockLevel)}));
    }
}

void GunSelectionView::ShowVideoCounter(GunNames gun) {
    const auto& prefs = engine::Preferences::Get();
    // Every gun not owned can be earned by videos, those not sold for coins too.
    const bool forVideos = !IsGunOwned(prefs, gun);
    SetActive(rewardedBtn, forVideos);
    const int videosLeft = prefs.GetInt(pk::GunVideoCounterKey(gun));
    SetText(reward_counter_text, std::to_string(videosLeft));
    // At zero only the badge goes; the video button stays for as long as the gun is not owned.
    SetActive(rewardedCircle, forVideos && videosLeft > 0);
}

}  // namespace game
