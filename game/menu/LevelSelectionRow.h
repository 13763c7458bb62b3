#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameMode.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MainMenuControlCaller;
class TutorialHint;
class ScrollViaButtons;

// The level panel's row for one mode: a button per level of the mode's list,
// joined by links, in three looks from the stored progress: finished (played
// again at will), current (the next to beat, with its marker) and locked (not
// pressable). The row scrolls sideways and opens on the current level. It is
// rebuilt for each mode, so nothing of the mode shown before can be pressed.
class LevelSelectionRow : public engine::Component {
public:
    enum class Look { Finished, Current, Locked };

    MainMenuControlCaller* caller = nullptr;
    engine::Text* title = nullptr;
    // How many of the mode's levels are finished.
    engine::Text* progressText = nullptr;
    // The row's viewport: it clips the row and is dragged to scroll it.
    engine::GameObject* grid = nullptr;
    // A video opens every level of the mode shown; offered while some are still closed.
    engine::GameObject* UnlockAllLevelsRewardedBtn = nullptr;
    // The guided first run's hint under level 1; it follows the button as the row scrolls.
    TutorialHint* levelOneHint = nullptr;

    // The look of `level` (1-based) with `progress` levels finished out of `count`; progress past the end of the
    // list (a save from a longer list) counts as every level finished.
    static Look LookOf(int level, int progress, int count);
    void Refresh(GameMode mode);
    // The pressed level's ring fills, then the link into it, one link image after another.
    void SetLevelLinks(int level);
    // Asks for the video that opens every level of the mode shown.
    void WatchUnlockAllLevels();
    // That video was watched: every level of the mode shown can be played.
    void UpdateLevelsAfter_RewardedVideo();

    engine::GameObject* Content() const { return content_; }
    engine::Image* Ring() const { return ring_; }
    // The link images leading out of `level` towards the next one.
    std::vector<engine::Image*> LinksOutOf(int level) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildContent();
    engine::Button* AddLevelButton(int level, float x, Look look, bool last);
    void ScrollTo(int index, float width);
    void PlaceLevelOneHint();

    GameMode shownMode_ = GameMode::C;
    bool subscribed_ = false;
    engine::GameObject* content_ = nullptr;
    ScrollViaButtons* scroller_ = nullptr;
    engine::Image* ring_ = nullptr;
    std::vector<engine::GameObject*> buttons_;
    std::vector<engine::Image*> fillers_;
};

}  // namespace game
