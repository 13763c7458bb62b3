/*
 * Reads the consent and share sections of the services data into GameData::consentShare. Values
 * are first gathered in a local ConsentShareSettings and copied over one section at a time, so a
 * problem in one section does not hold back the other.
 */
#include <array>
#include <string_view>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// In the order of engine::ConsentStatus and engine::ConsentStep.
constexpr std::array<std::string_view, 4> kStatuses = {"unknown", "notRequired", "required", "obtained"};
constexpr std::array<std::string_view, 4> kSteps = {"none", "update", "load", "show"};
constexpr float kMaxDelaySeconds = 10.0f;

}  // namespace

// Reads only its own two sections, so the file can hold the settings of the other services beside them.
void LoadConsentShare(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "services.json", problems);
    ConsentShareSettings read;
    engine::DataEntry consent = file.Object("consent");
    const int status = consent.Choice("status", kStatuses);
    const int step = consent.Choice("failingStep", kSteps);
    read.consent.delaySeconds = consent.Float("delaySeconds", 0.0f, kMaxDelaySeconds);
    // An empty hash adds no device, so the list may stay empty.
    if (const std::string hash = consent.Text("testDeviceHash"); !hash.empty()) {
        read.testDeviceHashes.push_back(hash);
    }
    // The two indices are cast to their enums only once the section has read without problems. A
    // section that fails leaves what data already held.
    if (consent.Ok()) {
        read.consent.status = static_cast<engine::ConsentStatus>(status);
        read.consent.failingStep = static_cast<engine::ConsentStep>(step);
        data.consentShare.consent = read.consent;
        data.consentShare.testDeviceHashes = read.testDeviceHashes;
    }
    engine::DataEntry share = file.Object("share");
    read.storeAddress = share.Text("storeAddress");
    read.shareReferrer = share.Text("referrer");
    if (!read.storeAddress.starts_with("https://")) {
        share.Report("storeAddress", "expected an https address, found \"" + read.storeAddress + "\"");
    }
    if (share.Ok()) {
        data.consentShare.storeAddress = read.storeAddress;
        data.consentShare.shareReferrer = read.shareReferrer;
    }
}

}  // namespace game
