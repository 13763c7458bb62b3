/*
 * Reads rewards.json into the reward rules of the game data, field by field and straight into
 * place. Each number is read with its permitted range, and problems are gathered under the file's
 * name instead of stopping the load. Two rules that a range cannot express are checked separately:
 * the number of star entries and the rising order of the match fees.
 */
#include <string>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr int kMaxCoins = 10'000'000;
constexpr int kMaxMultiplier = 10;
constexpr float kMaxExtraSeconds = 600.0f;
constexpr int kMaxExtraShots = 100;
constexpr int kMaxVideosForAReward = 10;
constexpr std::size_t kAchievements = 10;
constexpr std::size_t kMatchDifficulties = 4;

// Braced initialisers are evaluated left to right, so "base" is read, and any problem with it met,
// before "perLevel".
LevelPay ReadPay(engine::DataEntry entry) {
    return {entry.Int("base", 0, kMaxCoins), entry.Int("perLevel", 0, kMaxCoins)};
}

}  // namespace

void LoadRewards(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "rewards.json", problems);
    RewardRules& rules = data.rewards;
    const engine::JsonValue stars = file.List("stars");
    // The length is judged only when the field really is an array; the size of anything else says
    // nothing about star entries.
    if (stars.IsArray() && stars.Size() != rules.stars.size()) {
        file.Report("stars", "expected 3 entries (one, two and three stars), found " + std::to_string(stars.Size()));
    }
    // Bounded by both sizes: surplus entries in the file are ignored, and with only two entries
    // the third star's pay keeps the value it had.
    for (std::size_t i = 0; i < rules.stars.size() && i < stars.Size(); ++i) {
        engine::DataEntry star(stars.At(i), "rewards.json: stars entry " + std::to_string(i + 1), problems);
        rules.stars[i] = {ReadPay(star.Object("basic")), ReadPay(star.Object("bonus"))};
    }

    engine::DataEntry belowOneStar = file.Object("belowOneStar");
    rules.bonusBase = belowOneStar.Int("bonusBase", 0, kMaxCoins);
    rules.bonusPerBulletLeft = belowOneStar.Int("bonusPerBulletLeft", 0, kMaxCoins);
    // A whole percentage of the score: 30 with a score of 250 pays 250 * 30 / 100 = 75.
    rules.rushBonusPercentOfScore = belowOneStar.Int("rushBonusPercentOfScore", 0, 100);
    // Multipliers start at 1, which leaves the pay unchanged, because 0 would wipe it out.
    rules.permanentDoubleMultiplier = belowOneStar.Int("permanentDoubleMultiplier", 1, kMaxMultiplier);
    rules.achievementRewards = file.IntList("achievementRewards", kAchievements, 0, kMaxCoins);

    engine::DataEntry videos = file.Object("videos");
    rules.videoRewardMultiplier = videos.Int("levelRewardMultiplier", 1, kMaxMultiplier);
    rules.videoCoins = videos.Int("coins", 0, kMaxCoins);
    rules.extraTimeSeconds = videos.Float("extraTimeSeconds", 0.0f, kMaxExtraSeconds);
    rules.extraShots = videos.Int("extraShots", 0, kMaxExtraShots);
    rules.autoShots = videos.Int("autoShots", 0, kMaxExtraShots);
    rules.trioCoins = videos.Int("trioCoins", 0, kMaxCoins);
    // The numbers of videos to watch start at 1, while the amounts given may be 0.
    rules.trioVideos = videos.Int("trioVideos", 1, kMaxVideosForAReward);
    rules.duoVideos = videos.Int("duoVideos", 1, kMaxVideosForAReward);
    rules.removeAdsVideos = videos.Int("removeAdsVideos", 1, kMaxVideosForAReward);

    engine::DataEntry match = file.Object("match");
    // A free match would pay its pot for nothing, and a harder rival that costs no more than an easier one would
    // never be worth picking.
    rules.matchFees = match.IntList("fees", kMatchDifficulties, 1, kMaxCoins);
    // Starts at the second fee so that each has one before it; an empty list skips the loop. Fees
    // of 100, 200, 200, 500 are reported at the third as "found 200 after 200".
    for (std::size_t i = 1; i < rules.matchFees.size(); ++i) {
        if (rules.matchFees[i] <= rules.matchFees[i - 1]) {
            match.Report("fees", "each difficulty costs more than the one before it, found " +
                                     std::to_string(rules.matchFees[i]) + " after " +
                                     std::to_string(rules.matchFees[i - 1]));
            // One report is enough for a list out of order; the fees stay in the rules as read.
            break;
        }
    }
    rules.matchPotMultiplier = match.Int("potMultiplier", 1, kMaxMultiplier);
}

}  // namespace game
