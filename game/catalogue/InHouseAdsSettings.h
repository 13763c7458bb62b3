#pragma once

#include <string>
#include <vector>

namespace game {

// One of the makers' other games, as its slide shows it: a title, a line about it, an icon of the game's own
// icon sheet and the store page its button opens (empty: the slide shows no button).
struct InHouseGame {
    std::string title;
    std::string tagline;
    std::string icon;
    std::string address;
};

// The in-house slides of services.json. No section, or no games, is a build that promotes nothing.
struct InHouseAdsSettings {
    float slideDelay = 3.0f;
    std::vector<InHouseGame> games;
};

}  // namespace game
