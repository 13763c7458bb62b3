#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The outside pages the settings and rating panels lead to.
enum class SettingsLink { Rate, Privacy, MoreGames, Facebook, Instagram, Youtube, Twitter };

inline constexpr std::array<std::string_view, 7> kSettingsLinkNames = {"rate",      "privacy", "moreGames", "facebook",
                                                                       "instagram", "youtube", "twitter"};

// The "links" part of services.json: the one list of addresses the panels may open. An empty address is a page
// this build has none of, and its button is left out.
struct SettingsLinks {
    std::array<std::string, kSettingsLinkNames.size()> addresses;

    const std::string& Address(SettingsLink link) const { return addresses[static_cast<std::size_t>(link)]; }
};

}  // namespace game
