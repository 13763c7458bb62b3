/*
 * Checks and assembles the addresses and share text the menu hands out, as plain string functions
 * that keep no state.
 */
#include "game/menu/MenuLinks.h"

#include "engine/services/IntentsService.h"

namespace game {

namespace {

constexpr std::string_view kHttps = "https://";

}  // namespace

// The size must exceed the prefix, so a bare scheme with no host is refused. The prefix match is
// case-sensitive.
bool IsMenuLinkOpenable(std::string_view address) {
    return address.size() > kHttps.size() && address.starts_with(kHttps) &&
           engine::IsOpenableAddress(std::string(address));
}

std::string SharedGameAddress(std::string_view gameURL, std::string_view referrer) {
    if (referrer.empty()) {
        return std::string(gameURL);
    }
    // An address that already has a query, such as one ending in ?id=1, continues it with '&';
    // otherwise '?' starts one.
    const char joiner = gameURL.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(gameURL) + joiner + "referrer=" + engine::PercentEncoded(referrer);
}

std::string ShareMessage(std::string_view subject, std::string_view address) {
    if (subject.empty()) {
        return std::string(address);
    }
    return std::string(subject) + ' ' + std::string(address);
}

}  // namespace game
