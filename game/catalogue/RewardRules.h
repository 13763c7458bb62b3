#pragma once

#include <array>
#include <vector>

namespace game {

// A part of a won level's pay: a base plus so much per level number, so later levels pay more.
struct LevelPay {
    int base = 0;
    int perLevel = 0;

    int For(int level) const { return base + perLevel * level; }
};

// What a level won with so many stars pays, split as the complete panel counts it up: the basic part and the bonus
// part. The level pays the two together.
struct StarPay {
    LevelPay basic;
    LevelPay bonus;

    int Total(int level) const { return basic.For(level) + bonus.For(level); }
};

// Every coin the game pays or charges, and what the rewarded videos give, as rewards.json has them. A value the
// file lacks or gets wrong is reported and reads as the least its range allows: nothing paid, nothing multiplied,
// no match fee known (and so no rematch), no video extras. A broken file makes the game stingy, never wrong-footed.
struct RewardRules {
    // By stars earned: one, two, three.
    std::array<StarPay, 3> stars;

    // A level won below one star (a bonus level can be) pays its bonus and its score. The bonus is a base plus so
    // much per bullet left, or in rush mode a share of the score instead.
    int bonusBase = 0;
    int bonusPerBulletLeft = 0;
    int rushBonusPercentOfScore = 0;
    // The permanent-double purchase multiplies that pay.
    int permanentDoubleMultiplier = 1;
    // Added to the bonus of a signed-in player whose classic progress stands at a multiple of five levels, the
    // entry by progress / 5.
    std::vector<int> achievementRewards;

    // The rewarded video on the complete panel multiplies the level's pay.
    int videoRewardMultiplier = 1;
    // The coins a coin video pays.
    int videoCoins = 0;
    // What the continue videos of a lost level give, and the auto-shots a player has and gets back from a video.
    float extraTimeSeconds = 0.0f;
    int extraShots = 0;
    int autoShots = 0;
    // The menu's multi-video rewards: the coins the coin trio pays, and the videos a trio, the daily duo and the
    // removal of ads take.
    int trioCoins = 0;
    int trioVideos = 1;
    int duoVideos = 1;
    int removeAdsVideos = 1;

    // A match's entry fee by difficulty (easy, medium, hard, expert); the winner takes the fee times the multiplier.
    std::vector<int> matchFees;
    int matchPotMultiplier = 1;

    int BonusOf(bool rush, int score, int bulletsLeft) const {
        return rush ? score * rushBonusPercentOfScore / 100 : bulletsLeft * bonusPerBulletLeft + bonusBase;
    }
};

}  // namespace game
