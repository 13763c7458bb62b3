/*
 * Reads the play-time reward anew each frame and turns its state into the button's caption and
 * whether it can be pressed.
 */
#include "game/menu/PlayTimeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/timed/PlayTimeReward.h"

namespace game {

void PlayTimeButton::Update() {
    const PlayTimeReward reward(GameData::Current().timed.playTime);
    if (button != nullptr) {
        button->SetInteractable(reward.Offered() && !reward.Claimed());
    }
    if (label == nullptr) {
        return;
    }
    // Claimed is tested first, then Claimable; the countdown is what remains when neither holds.
    // The button stays usable during the countdown.
    if (reward.Claimed()) {
        label->SetText(Caption(TextId::PlayTimeClaimed));
        return;
    }
    if (reward.Claimable()) {
        label->SetText(Caption(TextId::PlayTimeReadyShort));
        return;
    }
    label->SetText(Caption(TextId::MenuPlayTime, {reward.CountdownText()}));
}

}  // namespace game
