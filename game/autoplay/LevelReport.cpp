/*
 * Builds the bot run behind the level table and prints its rows. Launch collects the modes that
 * have levels, starts the bot on the first and queues the rest; Write later turns the recorded
 * runs into tab-separated lines.
 */
#include "game/autoplay/LevelReport.h"

#include <cstdio>

#include "game/autoplay/AutoplayBot.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"

namespace game {

AutoplayBot* LevelReport::Launch() {
    std::vector<GameMode> modes;
    for (const GameMode mode : {GameMode::C, GameMode::R, GameMode::B, GameMode::M, GameMode::F, GameMode::I}) {
        if (!GameData::Current().catalogue.LevelsOf(mode).empty()) {
            modes.push_back(mode);
        }
    }
    if (modes.empty()) {
        return nullptr;
    }
    // Levels count from 1, so starting at level 1 with the list's size as the count covers the
    // whole first mode.
    const auto first = static_cast<int>(GameData::Current().catalogue.LevelsOf(modes.front()).size());
    AutoplayBot* bot = AutoplayBot::Launch(modes.front(), 1, first, AutoplayBot::Route::Direct);
    bot->thenModes.assign(modes.begin() + 1, modes.end());
    bot->printsResults = false;
    return bot;
}

void LevelReport::Write(const std::vector<LevelRun>& runs, std::ostream& out) {
    out << kHeader << '\n';
    for (const LevelRun& run : runs) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", run.playSeconds);
        // The fields must keep the column order of kHeader, as nothing else ties a value to its
        // heading.
        out << ToString(run.mode) << '\t' << run.level << '\t' << ToString(run.map) << '\t' << run.targets << '\t'
            << run.bullets << '\t' << run.seconds << '\t' << run.par << '\t' << run.total << '\t' << run.shots << '\t'
            << seconds << '\t' << run.stars << '\n';
    }
    out.flush();
}

}  // namespace game
