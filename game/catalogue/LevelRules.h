#pragma once

namespace engine {
class DataProblems;
}

namespace game {

struct GameData;

// The rules a shipped level keeps beyond what its own file can tell: everything it stands up lies in its map's
// play area, no two level files build the same level, and the floating and infinite lists hold as many levels.
// Each broken rule is one problem naming the file and the field. The level still loads, since it can be played;
// the data check fails.
void CheckLevelRules(const GameData& data, engine::DataProblems& problems);

}  // namespace game
