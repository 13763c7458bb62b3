/*
 * Loads the remote ad settings from a data folder and checks both results of the call: the
 * settings returned and the problems written to the DataProblems list. The first test reads the
 * shipped folder. The second builds a temporary folder per case and expects one reported problem,
 * with the address left empty and the timeout left at ten seconds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/data/DataProblems.h"
#include "game/services/RemoteAdsSettings.h"

namespace game {
namespace {

TEST(RemoteAdsSettings, TheShippedFileAsksNothingAndKeepsTheTenSecondTimeout) {
    engine::DataProblems problems;
    const RemoteAdsSettings settings = RemoteAdsSettings::Load(SHARPSHOT_DATA_DIR, problems);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.Empty()) << problems.Lines().front();
    EXPECT_TRUE(settings.url.empty());
    EXPECT_FALSE(settings.packageId.empty());
    EXPECT_DOUBLE_EQ(settings.timeoutSeconds, 10.0);
}

TEST(RemoteAdsSettings, ABadOrMissingFileIsReportedAndTheDefaultsKept) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"no file", nullptr, "services.json: cannot read"},
        {"not JSON", "{\"remoteAdsUrl\": ", "not valid JSON"},
        {"an address that is a number", R"({"remoteAdsUrl": 5})", "remoteAdsUrl should be text"},
        {"a timeout of nothing", R"({"remoteAdsTimeoutSeconds": 0})", "remoteAdsTimeoutSeconds should be"},
        {"a timeout as text", R"({"remoteAdsTimeoutSeconds": "10"})", "remoteAdsTimeoutSeconds should be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir folder;
        if (c.text != nullptr) {
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before Load reads it.
            std::ofstream(folder / "services.json") << c.text;
        }
        engine::DataProblems problems;
        const RemoteAdsSettings settings = RemoteAdsSettings::Load(folder.Path(), problems);
        // This has to be an ASSERT, because the next line takes the front of the list.
        ASSERT_EQ(problems.Lines().size(), 1U);
        EXPECT_NE(problems.Lines().front().find(c.reported), std::string::npos) << problems.Lines().front();
        EXPECT_TRUE(settings.url.empty());
        EXPECT_DOUBLE_EQ(settings.timeoutSeconds, 10.0);
    }
}

}  // namespace
}  // namespace game
