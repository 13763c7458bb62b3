/*
 * Builds the offer panel's object tree in code and wires its two buttons. The title and the icon's
 * text start empty, and they are kept with the icon in the references component so they can be
 * reached later. The watch button calls RewardedVideoButton::Watch, while the close button calls
 * the caller that SetUpRoot returned.
 */
#include "game/panels/level/RewardedVideoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/RewardedVideoButton.h"

namespace game {

void BuildRewardedVideoPanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    refs->gPanel = GamePanels::RewardedVideo;
    panel::AddBackdrop(root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(root, {860.0f, 680.0f});

    refs->WatchVideoTitleText = panel::AddTitle(*card, "", {0.0f, 250.0f}, 760.0f, 64.0f);
    // The disc shares the icon's centre and is 230 across to its 170, so it reaches 30 beyond it
    // on each side.
    panel::AddIcon(*card, "Glow", "disc", {0.0f, 60.0f}, 230.0f, {1.0f, 0.75f, 0.2f, 0.25f});
    refs->WatchVideoIcon = panel::AddIcon(*card, "WatchVideoIcon", "video", {0.0f, 60.0f}, 170.0f);
    refs->WatchVideoIconText =
        panel::AddLabel(*card, "WatchVideoIconText", "", {0.0f, -90.0f}, {700.0f, 60.0f}, 46.0f, panel::kTitle);

    // The slot is a separate parent because RewardedVideoButton deactivates the button's own
    // object. On that object the component would be switched off too, and its OnEnable could not
    // bring the button back.
    engine::GameObject* slot = ui::AddPlaced(*card, "WatchSlot", {0.5f, 0.5f}, {0.0f, -190.0f}, {480.0f, 112.0f});
    engine::Button* watch = panel::AddButton(*slot, "BtnWatchVideo", {}, {480.0f, 112.0f}, panel::Tone::Video,
                                             Caption(TextId::VideoWatch), "video");
    auto* video = slot->AddComponent<RewardedVideoButton>();
    video->button = watch;
    video->forFailure = true;
    watch->onClick.Add(video, &RewardedVideoButton::Watch);
    panel::AddButton(*card, "BtnClose", {0.0f, -290.0f}, {300.0f, 76.0f}, panel::Tone::Quiet,
                     Caption(TextId::VideoNoThanks))
        ->onClick.Add(caller, &LevelManagerCaller::CloseWatchRVPanel);
}

}  // namespace game
