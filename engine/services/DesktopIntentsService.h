#pragma once

#include "engine/services/IntentsService.h"

namespace engine {

// Hands an address to the desktop's opener (xdg-open) as a plain argument, never through a shell.
class DesktopIntentsService : public IntentsService {
public:
    bool Open(const std::string& address) override;
    // Online when any network interface other than loopback is up.
    bool IsOnline() const override;
    // The desktop has no share sheet: the text goes to the clipboard, for the player to paste where they like.
    bool ShareText(const std::string& text) override;
};

}  // namespace engine
