#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyRewardUI;
class RewardPopup;

// The reward calendar panel: a cell for each day of the run, the one to claim now framed in gold, the time until
// the next day, and CLAIM while a day can be claimed. It reads the calendar each time it opens and each second.
class DailyRewardsInterface : public engine::Component {
public:
    // Builds the panel's parts on `root`, which should be inactive until the menu opens it.
    static DailyRewardsInterface* Build(engine::GameObject& root);

    // Claims the day that can be claimed, shows what it paid and lets the coins count up in the top bar.
    void ReceiveRewardNow();
    void UpdateUI();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Follows the countdown, and reads the calendar again once it runs out.
    void ShowTime();
    void WriteTime();

    std::vector<DailyRewardUI*> cells_;
    engine::Button* buttonClaim_ = nullptr;
    engine::Text* textTimeDue_ = nullptr;
    RewardPopup* popup_ = nullptr;
    long long shownSeconds_ = -1;
};

}  // namespace game
