#pragma once

#include <string>
#include <vector>

#include "engine/services/IntentsService.h"

namespace engine {

// For tests: remembers what would have been opened, opening nothing.
class RecordingIntentsService : public IntentsService {
public:
    bool Open(const std::string& address) override {
        if (!IsOpenableAddress(address)) {
            return false;
        }
        opened.push_back(address);
        return true;
    }
    bool IsOnline() const override { return online; }

    bool online = true;
    std::vector<std::string> opened;
};

}  // namespace engine
