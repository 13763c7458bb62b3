#pragma once

#include <array>
#include <vector>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/OfferTypes.h"

namespace engine {
class GameObject;
}

namespace game {

class OfferAnimationType;

// The session root's offers: how often each deal has come up in this run, and the placing of an offer's panel
// over whatever screen is showing. Each counting operation is one occasion a player may be offered that deal;
// it hands back the panel it placed, or null when the occasion passes without one.
class Offers {
public:
    // The offer panels on screen, oldest first; they count towards IsDisplayingOffer.
    static inline engine::ProcessStatic<std::vector<engine::Ref<OfferAnimationType>>> displayed{};
    // How many of them hold a level's countdown. A count, not a saved switch, so that two offers up together
    // (or one closing while the next opens) can never leave the countdown stopped or let it run under one.
    static inline engine::ProcessStatic<int> countdownHolds{0};

    // Handed over by the scene that builds the session root.
    engine::GameObject* OfferPlacementPanel = nullptr;
    std::array<engine::Template, kOfferKindCount> templates{};

    int OfferBestChoiceCounter = 0;
    int OfferSpecialDiscountCounter = 0;
    int OfferMegapackCounter = 0;
    int OfferGunsUnlockCounter = 0;
    int OfferAllLevelsCounter = 0;
    int OfferHMGCounter = 0;
    int OfferPDRCounter = 0;
    int OfferDoubleGunsPackCounter = 0;
    int OfferMiniGunsPackCounter = 0;

    static bool IsDisplayingOffer() { return !displayed->empty(); }
    static bool IsCountdownHeld() { return countdownHolds.Get() > 0; }
    // The guided first run is never interrupted by a deal.
    static bool IsTutorialRunning();
    // Closes the newest offer on screen, as the back key does; false when none is up.
    static bool CloseTopOffer();

    engine::GameObject* OfferSpecialDiscountIncrementer();
    engine::GameObject* OfferCoinBundlesIncrementer();
    engine::GameObject* OfferBestChoiceIncrementer();
    engine::GameObject* OfferMegapackIncrementer();
    engine::GameObject* OfferAllGunsIncrementer();
    engine::GameObject* OfferHMGIncrementer();
    engine::GameObject* OfferHMGPDRIncrementer();
    engine::GameObject* OfferAllLevelsIncrementer();
    engine::GameObject* OfferRareBottlesIncrementer();
    engine::GameObject* OfferRemoveAdsIncrementer();
    // Counted in the save, so a player who plays in short runs still meets it now and then.
    engine::GameObject* OfferEconomyPackIncrementer();
    engine::GameObject* OfferDoubleGunsPackIncrementer();
    engine::GameObject* OfferMiniGunsPackIncrementer();

    // Places the offer's panel on top of the current screen and slides it in. An offer already on screen is not
    // placed a second time: its panel is handed back instead.
    engine::GameObject* PopUpOffer(OfferKind kind);

private:
    // One occasion for an offer shown every `period`-th time it comes round.
    engine::GameObject* CountRound(int& counter, int period, bool available, OfferKind kind);
};

}  // namespace game
