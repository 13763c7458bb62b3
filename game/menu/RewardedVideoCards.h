#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MenuRewardedButtons;

// Where the menu offers its rewarded videos, each wired to `buttons`.
// The main panel: coins for one video, and the removal of ads with the videos it still takes.
void AddMainPanelVideos(engine::GameObject& card, MenuRewardedButtons& buttons);
// The store's coin tab: coins for one video, the coin trio and the Revolver trio, side by side.
void BuildStoreVideoCards(engine::GameObject& page, MenuRewardedButtons& buttons);
// The gun panel's Revolver trio.
void AddGunPanelTrio(engine::GameObject& card, MenuRewardedButtons& buttons);

}  // namespace game
