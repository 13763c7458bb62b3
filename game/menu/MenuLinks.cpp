#include "game/menu/MenuLinks.h"

#include <cctype>
#include <cstdio>

#include "engine/services/IntentsService.h"

namespace game {

namespace {

constexpr std::string_view kHttps = "https://";

std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

bool IsMenuLinkOpenable(std::string_view address) {
    return address.size() > kHttps.size() && address.starts_with(kHttps) &&
           engine::IsOpenableAddress(std::string(address));
}

std::string SharedGameAddress(std::string_view gameURL, std::string_view referrer) {
    if (referrer.empty()) {
        return std::string(gameURL);
    }
    const char joiner = gameURL.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(gameURL) + joiner + "referrer=" + PercentEncode(referrer);
}

std::string ShareMessage(std::string_view subject, std::string_view address) {
    if (subject.empty()) {
        return std::string(address);
    }
    return std::string(subject) + ' ' + std::string(address);
}

}  // namespace game
