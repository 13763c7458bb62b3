#pragma once

#include <string>
#include <vector>

#include "engine/services/SimulatedConsentService.h"

namespace game {

// The consent and share parts of services.json: what the desktop's consent service finds, the devices that
// test the consent form, and the store address the share button hands out.
struct ConsentShareSettings {
    engine::SimulatedConsentSettings consent;
    std::vector<std::string> testDeviceHashes;
    std::string storeAddress;
    std::string shareReferrer;
};

}  // namespace game
