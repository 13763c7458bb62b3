/*
 * Builds and checks the addresses the game hands to the system. MailAddress joins texts escaped by
 * PercentEncoded into a mailto: address, while IsOpenableAddress judges a finished address by its
 * scheme and its bytes.
 */
#include "engine/services/IntentsService.h"

#include <cstdio>
#include <string_view>

namespace engine {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Unsigned, so a byte above 7F formats as two hex digits: the UTF-8 bytes C3 A9 become %C3%A9,
    // where a negative char would widen to FFFFFFC3.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

bool IsOpenableAddress(const std::string& address) {
    const bool scheme = (StartsWith(address, "https://") && address.size() > 8) ||
                        (StartsWith(address, "mailto:") && address.size() > 7);
    if (!scheme) {
        return false;
    }
    for (const unsigned char c : address) {
        if (c <= ' ' || c == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string MailAddress(const std::string& recipient, const std::string& subject, const std::string& body) {
    std::string address = "mailto:" + PercentEncoded(recipient) + "?subject=" + PercentEncoded(subject);
    if (!body.empty()) {
        address += "&body=" + PercentEncoded(body);
    }
    return address;
}

}  // namespace engine
