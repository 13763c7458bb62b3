#pragma once

#include <string>
#include <string_view>

namespace game {

// Only a full https address leaves the menu: an empty one (a link not set up
// for this build) would make the desktop open whatever it opens for nothing,
// so its button is hidden instead.
bool IsMenuLinkOpenable(std::string_view address);

// The shared store address with the referrer appended as one percent-encoded
// query value, so a referrer with its own '&' or '=' cannot split the query.
std::string SharedGameAddress(std::string_view gameURL, std::string_view referrer);

// What sharing hands on: the subject, then the address, on one line that pastes whole into any chat.
std::string ShareMessage(std::string_view subject, std::string_view address);

}  // namespace game
