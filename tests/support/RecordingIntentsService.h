#pragma once

#include <string>
#include <vector>

#include "engine/services/IntentsService.h"

namespace engine {

// For tests: remembers what would have been opened or shared, opening and sharing nothing.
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
    bool ShareText(const std::string& text) override {
        if (!canShare) {
            return false;
        }
        shared.push_back(text);
        return true;
    }

    bool online = true;
    bool canShare = true;
    std::vector<std::string> opened;
    std::vector<std::string> shared;
};

}  // namespace engine
