/*
 * Writes the wave and score of an endless run into a text, choosing the longer caption when the
 * score needed for a star is wanted.
 */
#include "game/panels/level/InfiniteRunSummary.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {

void InfiniteRunSummary::Show() {
    const LevelManager* manager = InstanceOf<LevelManager>();
    if (text == nullptr || manager == nullptr) {
        return;
    }
    const std::string wave = std::to_string(LevelManager::waveIndex.Get());
    const std::string score = std::to_string(LevelManager::currentScoreCount.Get());
    // The values go in the order the captions expect: wave, score, then the star score.
    text->SetText(withStarScore
                      ? Caption(TextId::InfiniteRunShortOfStar, {wave, score, std::to_string(manager->oneStarScore)})
                      : Caption(TextId::InfiniteRunSummary, {wave, score}));
}

}  // namespace game
