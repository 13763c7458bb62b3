#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/services/ConsentService.h"

namespace game {

// The consent form in the game's own look, for a consent service that has none of its own: a modal card over
// the whole screen with agree and decline buttons and a close button that decides nothing.
class ConsentForm : public engine::Component {
public:
    // Above the session root's loading panel, below the ad notice and a shown ad.
    static constexpr int kSortOrder = 150;

    // Places the form in the current scene; `answered` gets the player's answer as the form closes.
    static ConsentForm* Open(std::function<void(engine::ConsentAnswer)> answered);

    void Agree();
    void Decline();
    void Dismiss();

private:
    void Close(engine::ConsentAnswer answer);

    std::function<void(engine::ConsentAnswer)> answered_;
};

}  // namespace game
