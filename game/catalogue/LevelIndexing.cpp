/*
 * Overwrites the texts below the owner with a running count that starts again at 1 on each enable.
 */
#include "game/catalogue/LevelIndexing.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LevelIndexing::OnEnable() {
    int number = 1;
    for (engine::Text* text : Owner().GetComponentsInChildren<engine::Text>(true)) {
        text->SetText(std::to_string(number++));
    }
}

}  // namespace game
