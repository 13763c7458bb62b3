#include "game/menu/GunSelectionView.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/GunViewer.h"

namespace game {

namespace {

// The stored gun when it is a gun the player owns; the Pistol, which everybody owns, otherwise.
GunNames SelectedGun() {
    const auto& prefs = engine::Preferences::Get();
    const int stored = prefs.GetInt(PreferenceKeys::pk_GunNo);
    if (stored < 0 || stored >= Count<GunNames> || !IsGunOwned(prefs, static_cast<GunNames>(stored))) {
        if (stored != 0) {
            engine::Log::Warning("The stored gun " + std::to_string(stored) + " is not owned; showing the Pistol");
        }
        return GunNames::Pistol;
    }
    return static_cast<GunNames>(stored);
}

std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

}  // namespace

void GunSelectionView::Refresh() {
    const GunNames gun = SelectedGun();
    const std::string name = ToString(gun);
    if (gunName != nullptr) {
        gunName->SetText(name);
    }
    if (viewer != nullptr && (viewer->ShownModel() == nullptr || viewer->ShownGun() != gun)) {
        viewer->ShowGun(static_cast<int>(gun));
    }
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    if (gunModel != nullptr) {
        gunModel->SetText(specs != nullptr ? specs->modelName : std::string());
    }
    if (ratings != nullptr) {
        ratings->SetText(specs != nullptr
                             ? Caption(TextId::MenuGunRatings, {Percent(specs->AimValue), Percent(specs->RangeValue),
                                                                Percent(specs->DamageValue)})
                             : std::string());
    }
}

}  // namespace game
