#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "game/autoplay/LevelRun.h"

namespace game {

class AutoplayBot;

// The difficulty table of the shipped levels: the bot plays every level of every mode's list, locks ignored, and
// each level becomes one tab-separated row of what it gave the player and what the bot needed, so that a level
// designer can read the curve across a mode and compare two versions of the levels with a diff.
class LevelReport {
public:
    static constexpr std::string_view kHeader =
        "mode\tlevel\tmap\ttargets\tbullets\tseconds\tpar\ttotal\tbot_shots\tbot_seconds\tstars";

    // A bot on the direct way through the lists of modes C, R, B, M, F and I in that order, its RESULT lines sent
    // to the log so that standard output holds only the table; nothing when no mode lists a level.
    static AutoplayBot* Launch();
    // The header and one row per level played, in the order they were played.
    static void Write(const std::vector<LevelRun>& runs, std::ostream& out);
};

}  // namespace game
