#pragma once

namespace game {

// Pays what a rewarded video watched to the end was shown for, by its Option (AdsController): one table from
// purpose to payout, run on the main loop when the video closes. An option no purpose has, or a purpose whose
// feature the game does not offer yet, logs one line and pays nothing.
void PayRewardedVideo(int option);

}  // namespace game
