#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TimedRewardTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyTaskUI;
class RewardPopup;
struct DailyTaskRule;

// The daily task panel: a row for each of the seven tasks and for each reward kept from an earlier day, the
// claimable ones first, and the time until the next cycle. It follows the task engine while it is open.
class DailyTaskEngineInterface : public engine::Component {
public:
    // Builds the panel's parts on `root`, which should be inactive until the menu opens it.
    static DailyTaskEngineInterface* Build(engine::GameObject& root);

    // What a task pays, as its row and the pop-up say it.
    static std::string RewardStatement(const DailyTaskRule& rule);

    // Claims a row's reward, shows what it paid and lets the coins count up in the top bar.
    void ClaimRow(DailyTaskType task, bool preserved);
    // Builds every row again from the engine.
    void ReInitUI();
    void ShowTime(std::chrono::seconds timeToGo);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTasksChanged();
    void OnRewardClaimed(std::string paid);

    engine::GameObject* rowsGroup_ = nullptr;
    engine::Text* textTimeToGo_ = nullptr;
    RewardPopup* popup_ = nullptr;
    std::vector<DailyTaskUI*> rows_;
    std::string paid_;
    long long shownSeconds_ = -1;
};

}  // namespace game
