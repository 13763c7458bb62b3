#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/core/GameMode.h"
#include "game/core/GunNames.h"

namespace game {

struct SeenButton;

// How strong a rival the bot asks the match panel for.
enum class MatchDifficulty { Easy = 1, Medium, Hard, Expert };

// The bot's way through the menu, as a player's: PLAY, NEXT past the guns (keeping the one selected, or first
// selecting the one asked for), the mode, then the level (or, for the bonus mode, the mode button itself; for
// matches, the fee of a difficulty). Each press is a mouse button going down and up over the button, fed before the
// frame runs so the UI's own hit testing decides what it reaches. It presses whatever step is furthest along among the
// buttons a player could press now, so it finds its way from whichever panel the menu opens on.
class MenuWalk {
public:
    // Chosen: the menu is loading the level. Locked, Coins: the menu refused it. Stuck: no known button to press.
    enum class Outcome { Walking, Chosen, Locked, Coins, Stuck };

    // With a gun, the walk first selects it on the gun panel, buying it when it is for sale and not owned.
    MenuWalk(GameMode mode, int level, MatchDifficulty difficulty, std::optional<GunNames> gun = std::nullopt);

    // One frame of the walk; called once the frame's own input is in and before the frame runs.
    Outcome BeforeFrame();

private:
    // Whether the walk has reached the end of its way (or been turned back), pressing what leads on.
    Outcome Decide(const std::vector<SeenButton>& buttons);
    // What can still turn the walk back once its last button is pressed.
    Outcome Decided();
    // The menu has begun loading a level: the choice was taken.
    static bool LoadingShown();
    // The last step for a match, kept on its own because the match panel's buttons are its own.
    Outcome ChooseMatch(const std::vector<SeenButton>& buttons);
    // The gun panel's steps for the gun asked for: its tab, its pick button, then select or buy.
    Outcome ChooseGun(const std::vector<SeenButton>& buttons);
    // `refusal` once the grey button that calls for it has stayed grey a moment, Walking until then.
    Outcome Settled(Outcome refusal);
    void Press(const SeenButton& button);
    // The front-most visible button of that object name, or null.
    static const SeenButton* Find(const std::vector<SeenButton>& buttons, const std::string& name);
    static bool Pressable(const SeenButton* button);

    GameMode mode_;
    int level_;
    MatchDifficulty difficulty_;
    std::optional<GunNames> gun_;
    // The gun asked for is the selected one.
    bool gunTaken_ = false;
    // The level's (or the fee's, or the bonus mode's) button has been pressed: the walk waits for the level to load.
    bool finalPressed_ = false;
    bool buttonDown_ = false;
    engine::Vector2 pressAt_;
    double lastPress_ = -1.0;
    double progressSince_;
    double refusedSince_ = -1.0;
    bool refusalSeen_ = false;
};

}  // namespace game
