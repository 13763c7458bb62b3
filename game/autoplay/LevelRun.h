#pragma once

#include "game/core/GameMode.h"

namespace game {

// One level the bot played: what the level gave the player when play began, and what the bot needed to finish.
struct LevelRun {
    GameMode mode = GameMode::C;
    int level = 1;
    GameMap map = GameMap::SY;
    // What the level set up as play began: the targets to put down, the bullets in hand, the seconds on the
    // countdown (0 when the mode runs none) and the scores for one and three stars.
    int targets = 0;
    int bullets = 0;
    int seconds = 0;
    int par = 0;
    int total = 0;
    // What the bot spent: shots fired and seconds of play until the level ended.
    int shots = 0;
    double playSeconds = 0.0;
    bool won = false;
    int stars = 0;
};

}  // namespace game
