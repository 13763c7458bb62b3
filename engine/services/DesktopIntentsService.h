#pragma once

#include "engine/services/IntentsService.h"

namespace engine {

// Hands an address to the desktop's opener (xdg-open) as a plain argument, never through a shell.
class DesktopIntentsService : public IntentsService {
public:
    bool Open(const std::string& address) override;
    // Online when any network interface other than loopback is up.
    bool IsOnline() const override;
};

}  // namespace engine
