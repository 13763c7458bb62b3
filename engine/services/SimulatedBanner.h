#pragma once

#include "engine/core/Component.h"
#include "engine/services/AdsService.h"

namespace engine {

// Where a phone would show a banner: a placeholder rectangle that says "Ad",
// the 320x50 strip at the bottom's middle or the 300x250 rectangle at the
// bottom right, above the game's UI and below a full-screen ad. It lives through
// scene loads, as the phone's banner view does.
class SimulatedBanner : public Component {
public:
    static constexpr int kSortOrder = 29000;

    static SimulatedBanner* Create(AdFormat format);
};

}  // namespace engine
