#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the phone's activity offers the game towards the outside: opening an
// address in the system's handler (browser, mail), sharing a text and whether
// the device is online at all.
class IntentsService {
public:
    virtual ~IntentsService() = default;

    // Opens `address` if it is an https: or mailto: address; false when it is
    // refused or could not be handed over.
    virtual bool Open(const std::string& address) = 0;
    virtual bool IsOnline() const = 0;
    // Hands plain text to the system's share (on the desktop: the clipboard); false when it could not be handed over.
    virtual bool ShareText(const std::string& text) = 0;
};

// Only these schemes leave the game, and only addresses without spaces or control characters, so nothing a
// handler might read as a second argument or an option can get through.
bool IsOpenableAddress(const std::string& address);

// Letters, digits and "-._~" as they are, every other byte as %XX: text that can never change an address's shape.
std::string PercentEncoded(std::string_view text);

// "mailto:<to>?subject=…&body=…" with both texts percent-encoded.
std::string MailAddress(const std::string& recipient, const std::string& subject, const std::string& body);

}  // namespace engine
