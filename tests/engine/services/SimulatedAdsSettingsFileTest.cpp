/*
 * Checks how the ads section of a JSON text becomes settings for simulated ads. One helper parses
 * the text and reads the section, and both stages report into the same problem list. A wrong value
 * does not stop the reading: it adds a line to the list and the setting keeps its default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/services/SimulatedAdsSettingsFile.h"

namespace engine {
namespace {

SimulatedAdsSettings ReadSettings(const std::string& text, DataProblems& problems) {
    const JsonValue root = JsonValue::Parse(text, "services.json", problems);
    // Only the ads field is handed on, so neighbours at the root such as remoteAdsUrl never reach
    // the reader.
    return ReadSimulatedAdsSettings(root.Field("ads"), "services.json", problems);
}

TEST(SimulatedAdsSettingsFile, TakesTheAdsSectionAndLeavesOtherKeysAlone) {
    DataProblems problems;
    const SimulatedAdsSettings settings = ReadSettings(
        R"({"remoteAdsUrl": "https://example.invalid", "ads": {"loadSeconds": 2, "rewardedSeconds": 0.5,
            "loads": "offline", "someday": true}})",
        problems);
    // The unknown key "someday" inside the section is passed over without a report as well.
    EXPECT_TRUE(problems.Lines().empty());
    EXPECT_DOUBLE_EQ(settings.loadSeconds, 2.0);
    EXPECT_FLOAT_EQ(settings.rewardedSeconds, 0.5f);
    EXPECT_EQ(settings.loads, SimulatedAdLoads::Offline);
}

TEST(SimulatedAdsSettingsFile, AWrongValueIsReportedAndKeepsItsDefault) {
    const SimulatedAdsSettings defaults;
    // Each expected problem is searched for within the reported line, so an entry may give only
    // part of the message.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {R"({"ads": {"loadSeconds": -1}})", "services.json: ads.loadSeconds must be a number of seconds from 0 to 60"},
        {R"({"ads": {"loadSeconds": "soon"}})", "services.json: ads.loadSeconds must be a number"},
        {R"({"ads": {"rewardedSeconds": 1e9}})", "services.json: ads.rewardedSeconds must be a number"},
        {R"({"ads": {"loads": "sometimes"}})", "services.json: ads.loads must be fill, nofill, error or offline"},
        {R"({"ads": {"loads": 3}})", "services.json: ads.loads must be fill"},
        {R"({"ads": []})", "services.json: ads must be an object"},
    };
    for (const auto& c : cases) {
        DataProblems problems;
        const SimulatedAdsSettings settings = ReadSettings(c.text, problems);
        // This check is fatal because the next line reads the first element.
        ASSERT_EQ(problems.Lines().size(), 1u) << c.text;
        EXPECT_NE(problems.Lines()[0].find(c.problem), std::string::npos) << problems.Lines()[0];
        // All the fields are compared in every case, so a bad value in one must not disturb the
        // others either.
        EXPECT_DOUBLE_EQ(settings.loadSeconds, defaults.loadSeconds) << c.text;
        EXPECT_FLOAT_EQ(settings.rewardedSeconds, defaults.rewardedSeconds) << c.text;
        EXPECT_EQ(settings.loads, defaults.loads) << c.text;
    }
}

TEST(SimulatedAdsSettingsFile, ANamedFailureModeIsOneOfFour) {
    EXPECT_EQ(SimulatedAdLoadsNamed("fill"), SimulatedAdLoads::Fill);
    EXPECT_EQ(SimulatedAdLoadsNamed("nofill"), SimulatedAdLoads::NoFill);
    EXPECT_EQ(SimulatedAdLoadsNamed("error"), SimulatedAdLoads::Error);
    EXPECT_EQ(SimulatedAdLoadsNamed("offline"), SimulatedAdLoads::Offline);
    // Names match exactly: an empty name or different capitals give no value rather than falling
    // back to a mode.
    EXPECT_FALSE(SimulatedAdLoadsNamed("").has_value());
    EXPECT_FALSE(SimulatedAdLoadsNamed("NoFill").has_value());
}

}  // namespace
}  // namespace engine
