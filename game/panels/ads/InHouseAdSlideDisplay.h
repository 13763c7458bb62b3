#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace game {

// A slide show of the makers' other games: one child of the container on screen at a time, the next after
// slideDelay seconds of real time (it keeps turning while a bullet camera slows the game). A player who has had the
// ads removed sees no promotion either: the shown panel drops it, or whatever it was told to drop.
class InHouseAdSlideDisplay : public engine::Component {
public:
    engine::GameObject* slidesContainer = nullptr;
    float slideDelay = 3.0f;
    // Removed with the ads; none removes the component's own object.
    engine::GameObject* toDestroy = nullptr;
    // Runs just before that removal, for a panel that must rearrange what is left.
    engine::Event<> onAdsDestroy;
    // The slide on screen.
    int siblingIndex = 0;

    // Whether the player has had the ads removed, by video, by an offer or for good.
    static bool AdsRemoved(const engine::PreferenceStore& prefs);

protected:
    void OnEnable() override;

private:
    void ShowOnly(int index);
    engine::Routine Cycle();
};

}  // namespace game
