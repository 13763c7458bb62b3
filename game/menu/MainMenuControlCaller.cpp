/*
 * Routes presses on the menu's panels to whichever of two objects carries them out: the
 * controller, which moves between panels and handles guns and the store, or the state keeper,
 * which holds upgrades, the current store tab and the outside links. Both are looked up afresh on
 * each press through two small helpers, so nothing here is cached or goes stale when the scene
 * changes. Plain int arguments come in from the buttons; those that become an enum here are
 * range-checked first, while the rest are passed on as they are. Results such as a refused
 * purchase are dropped, since the controller shows them itself.
 */
#include "game/menu/MainMenuControlCaller.h"

#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/PanelTypes.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"

namespace game {

namespace {

// The callable receives a reference, so no handler needs its own null check. It runs before this
// returns, so the lambdas may capture their arguments by value and need not outlive the press.
template <class Call>
void ToControl(Call call) {
    if (MainMenuControl* control = InstanceOf<MainMenuControl>()) {
        call(*control);
    }
}

// The same lookup for the state keeper, kept apart from ToControl because either object can be
// absent without the other: a handler that uses both still does the half that is possible.
template <class Call>
void ToKeeper(Call call) {
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        call(*keeper);
    }
}

}  // namespace

void MainMenuControlCaller::onMainPlayBtn() {
    ToControl([](MainMenuControl& c) { c.onMainPlayBtn(); });
}
void MainMenuControlCaller::OnPlay() {
    ToControl([](MainMenuControl& c) { c.Main_To_Modes(); });
}
// Leads on from the gun panel through GunSelectionNext; stepping to the neighbouring gun is the
// work of the two arrow handlers.
void MainMenuControlCaller::GunNext() {
    ToControl([](MainMenuControl& c) { c.GunSelectionNext(); });
}
void MainMenuControlCaller::OnClickBackGunSelectionPanel() {
    ToControl([](MainMenuControl& c) { c.BackGunSelectPanel(); });
}
void MainMenuControlCaller::CloseModeSelection() {
    ToControl([](MainMenuControl& c) { c.CloseModeSelection(); });
}
void MainMenuControlCaller::BackLevelSelection() {
    ToControl([](MainMenuControl& c) { c.BackLevelSelection(); });
}
void MainMenuControlCaller::CloseMultiPlayerMatches() {
    ToControl([](MainMenuControl& c) { c.CloseMultiPlayerMatches(); });
}
void MainMenuControlCaller::MatchDifficulty(int difficulty) {
    ToControl([difficulty](MainMenuControl& c) { c.MatchDifficulty(difficulty); });
}
void MainMenuControlCaller::BackStore() {
    ToControl([](MainMenuControl& c) { c.BackStore(); });
}
void MainMenuControlCaller::ExitButton() {
    ToControl([](MainMenuControl& c) { c.ExitButton(); });
}
void MainMenuControlCaller::CancelExit() {
    ToControl([](MainMenuControl& c) { c.CancelExit(); });
}
void MainMenuControlCaller::GameExit() {
    ToControl([](MainMenuControl& c) { c.GameExit(); });
}
void MainMenuControlCaller::Setting() {
    ToControl([](MainMenuControl& c) { c.Setting(); });
}
void MainMenuControlCaller::BackSettings() {
    ToControl([](MainMenuControl& c) { c.BackSettings(); });
}
void MainMenuControlCaller::RateButton() {
    ToControl([](MainMenuControl& c) { c.RateButton(); });
}
void MainMenuControlCaller::BackRate() {
    ToControl([](MainMenuControl& c) { c.BackRate(); });
}
void MainMenuControlCaller::OnClickGooglePlay() {
    ToControl([](MainMenuControl& c) { c.OnClickGooglePlay(); });
}
void MainMenuControlCaller::BackGooglePlay() {
    ToControl([](MainMenuControl& c) { c.BackGooglePlay(); });
}
void MainMenuControlCaller::SpinButton() {
    ToControl([](MainMenuControl& c) { c.SpinButton(); });
}
void MainMenuControlCaller::BackSpinButton() {
    ToControl([](MainMenuControl& c) { c.BackSpinButton(); });
}
void MainMenuControlCaller::PlayTimeRoutine() {
    ToControl([](MainMenuControl& c) { c.PlayTimeRoutine(); });
}
void MainMenuControlCaller::BackPlayTime() {
    ToControl([](MainMenuControl& c) { c.BackPlayTime(); });
}
// The false marks the panel as opened by the player's press and not automatically.
void MainMenuControlCaller::DailyRewardsButton() {
    ToControl([](MainMenuControl& c) { c.EventDailyRewardsPanelAuto(false); });
}
void MainMenuControlCaller::BackDailyRewards() {
    ToControl([](MainMenuControl& c) { c.BackDailyRewards(); });
}
void MainMenuControlCaller::ShowDailyTaskEnginePanel() {
    ToControl([](MainMenuControl& c) { c.ShowDailyTaskEnginePanel(); });
}
void MainMenuControlCaller::BackDailyTasks() {
    ToControl([](MainMenuControl& c) { c.BackDailyTasks(); });
}
void MainMenuControlCaller::CloseModeBuying() {
    ToControl([](MainMenuControl& c) { c.CloseModeBuying(); });
}
// BuyMode also reports whether the purchase went through; the button has no use for the answer, so
// it is dropped.
void MainMenuControlCaller::BuyMode() {
    ToControl([](MainMenuControl& c) { c.BuyMode(); });
}
void MainMenuControlCaller::SelectMode(int mode) {
    if (mode < 0 || mode > static_cast<int>(GameMode::I)) {
        return;
    }
    ToControl([mode](MainMenuControl& c) { c.SelectMode(static_cast<GameMode>(mode)); });
}
void MainMenuControlCaller::OnClickLevel(int level) {
    ToControl([level](MainMenuControl& c) { c.OnClickLevel(level); });
}
// No range check is needed: the controller wraps the index, so -1 shows the last gun.
void MainMenuControlCaller::OnGunSelector(int index) {
    ToControl([index](MainMenuControl& c) { c.OnGunSelector(index); });
}
void MainMenuControlCaller::Gun_selection_arrows_right() {
    ToControl([](MainMenuControl& c) { c.Gun_selection_arrows_right(); });
}
void MainMenuControlCaller::Gun_selection_arrows_left() {
    ToControl([](MainMenuControl& c) { c.Gun_selection_arrows_left(); });
}
// An unknown category is turned away by the controller itself.
void MainMenuControlCaller::pickGunCategoryTab(int category) {
    ToControl([category](MainMenuControl& c) { c.pickGunCategoryTab(category); });
}
void MainMenuControlCaller::SelectGun() {
    ToControl([](MainMenuControl& c) { c.SelectGun(); });
}
// Buys the gun on show, while the overload with an index buys the store entry it names, whichever
// gun the panel shows.
void MainMenuControlCaller::OnBuyGun() {
    ToControl([](MainMenuControl& c) { c.OnBuyGun(); });
}
void MainMenuControlCaller::OnBuyGun(int index) {
    ToControl([index](MainMenuControl& c) { c.OnBuyGun(index); });
}
void MainMenuControlCaller::OnWatchVideoGuns() {
    ToControl([](MainMenuControl& c) { c.WatchVideo_To_unlock_guns(); });
}
// The keeper goes first so that the redraw reads the raised level. The 0 passed to
// OnGunSelectorSub is a filler, as that method ignores its argument and redraws the current gun.
// The range and magazine upgrades follow the same order.
void MainMenuControlCaller::UpgradeDamage() {
    ToKeeper([](MainMenuAutonomous& k) { k.UpgradeDamage(); });
    ToControl([](MainMenuControl& c) { c.OnGunSelectorSub(0); });
}
void MainMenuControlCaller::UpgradeRange() {
    ToKeeper([](MainMenuAutonomous& k) { k.UpgradeRange(); });
    ToControl([](MainMenuControl& c) { c.OnGunSelectorSub(0); });
}
void MainMenuControlCaller::UpgradeMagazine() {
    ToKeeper([](MainMenuAutonomous& k) { k.UpgradeMagazine(); });
    ToControl([](MainMenuControl& c) { c.OnGunSelectorSub(0); });
}
void MainMenuControlCaller::OpenStore(int tabIndex) {
    ToControl([tabIndex](MainMenuControl& c) { c.OpenStore(tabIndex); });
}
void MainMenuControlCaller::SetStoreTab(int tabIndex) {
    // Rejects numbers outside the StoreTabs range before the cast; tabMoreGames has to stay the
    // last enumerator for this bound to hold.
    if (tabIndex < 0 || tabIndex > static_cast<int>(StoreTabs::tabMoreGames)) {
        return;
    }
    const auto tab = static_cast<StoreTabs>(tabIndex);
    // The keeper remembers the tab before the controller switches to it, the same order the
    // controller uses when a purchase falls short of coins.
    ToKeeper([tab](MainMenuAutonomous& k) { k.currentStoreTab = tab; });
    ToControl([tab](MainMenuControl& c) { c.SetStoreTabs(tab); });
}
// From here down the handlers need the keeper alone, so they work even with no controller in the
// scene.
void MainMenuControlCaller::OnAndroidTextSharingClick() {
    ToKeeper([](MainMenuAutonomous& k) { k.OnAndroidTextSharingClick(); });
}
void MainMenuControlCaller::PrivacyPolicy() {
    ToKeeper([](MainMenuAutonomous& k) { k.PrivacyPolicy(); });
}
void MainMenuControlCaller::KestrelmoorPlayStore() {
    ToKeeper([](MainMenuAutonomous& k) { k.KestrelmoorPlayStore(); });
}
void MainMenuControlCaller::OpenLinkedIn() {
    ToKeeper([](MainMenuAutonomous& k) { k.OpenLinkedIn(); });
}
void MainMenuControlCaller::OpenYoutube() {
    ToKeeper([](MainMenuAutonomous& k) { k.OpenYoutube(); });
}
void MainMenuControlCaller::OpenFacebook() {
    ToKeeper([](MainMenuAutonomous& k) { k.OpenFacebook(); });
}

}  // namespace game
