#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameLoop.h"
#include "app/PrefsCommand.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DataProblems.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/FileAnalyticsService.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/OffAnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/services/SimulatedAdsSettingsFile.h"
#include "engine/services/SimulatedConsentService.h"
#include "game/catalogue/GameData.h"
#include "game/core/Version.h"
#include "game/services/RemoteAdsSettings.h"
#include "game/services/RemoteServerAds.h"

namespace {

// The seed of a report when none is given: the one the bot's own checks of the shipped levels use.
constexpr unsigned kReportSeed = 7;

// The ads stand-in as the services file sets it up. A data folder without the file runs the stand-in's defaults;
// a wrong value is reported and keeps its default.
engine::SimulatedAdsSettings ReadAdsSettings(const std::filesystem::path& dataDir, engine::DataProblems& problems) {
    const std::filesystem::path file = dataDir / "services.json";
    if (!std::filesystem::exists(file)) {
        return {};
    }
    const engine::JsonValue root = engine::JsonValue::Load(file, "services.json", problems);
    return engine::ReadSimulatedAdsSettings(root.Field("ads"), "services.json", problems);
}

// The file's settings with the command line's choice of how loads end on top.
engine::SimulatedAdsSettings AdsSettings(const std::filesystem::path& dataDir, const app::Options& options) {
    engine::DataProblems problems;
    engine::SimulatedAdsSettings settings = ReadAdsSettings(dataDir, problems);
    for (const std::string& line : problems.Lines()) {
        engine::Log::Warning(line);
    }
    if (const auto loads = engine::SimulatedAdLoadsNamed(options.ads)) {
        settings.loads = *loads;
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepHeapLean();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParsedCommandLine parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "sharpshot: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "Sharpshot " << game::ApplicationVersion() << '\n';
        return 0;
    }

    const std::filesystem::path dataDir = options.data.value_or(app::DefaultDataFolder());
    if (options.checkData) {
        engine::DataProblems problems;
        const game::GameData data = game::GameData::Load(dataDir, problems);
        game::RemoteAdsSettings::Load(dataDir, problems);
        ReadAdsSettings(dataDir, problems);
        for (const std::string& line : problems.Lines()) {
            std::cout << line << '\n';
        }
        if (!problems.Empty()) {
            return 1;
        }
        std::cout << "data: ok (" << data.Summary() << ")\n";
        return 0;
    }

    const std::filesystem::path prefsPath = options.prefs.value_or(app::DefaultPrefsPath());
    if (!options.prefsCommand.empty()) {
        engine::OpenedPreferenceStore opened = engine::OpenPreferenceStore(prefsPath);
        return app::RunPrefsCommand(options.prefsCommand, *opened.store, std::cout, std::cerr);
    }

    engine::Log::SetFile(prefsPath.parent_path() / "sharpshot.log");
    engine::Log::Info("Sharpshot " + game::ApplicationVersion() + " starting");
    // A report is a table to compare between two versions of the levels, so it plays the same every time.
    if (options.seed.has_value() || options.levelReport) {
        engine::Random::InitState(options.seed.value_or(kReportSeed));
    }
    // Bad data is reported and left out; the game starts with what was good.
    engine::DataProblems problems;
    game::GameData::Current() = game::GameData::Load(dataDir, problems);
    const game::RemoteAdsSettings remoteAds = game::RemoteAdsSettings::Load(dataDir, problems);
    for (const std::string& line : problems.Lines()) {
        engine::Log::Warning(line);
    }
    engine::Services::UseAds(std::make_shared<engine::SimulatedAdsService>(AdsSettings(dataDir, options)));
    game::RemoteServerAds::baseUrl = options.remoteUrl.value_or(remoteAds.url);
    game::RemoteServerAds::packageId = remoteAds.packageId;
    engine::Services::UseHttp(std::make_shared<engine::CurlHttpClient>(
        engine::HttpSettings{options.caFile.value_or(std::filesystem::path()), remoteAds.timeoutSeconds}));
    engine::Services::UseConsent(
        std::make_shared<engine::SimulatedConsentService>(game::GameData::Current().consentShare.consent));
    engine::LocalGameServiceSettings games = game::GameData::Current().gameService.service;
    if (!options.gameService.empty()) {
        games.fails = options.gameService == "fail";
    }
    engine::Services::UseGames(std::make_shared<engine::LocalGameService>(games));
    if (options.levelReport) {
        // Every report starts from a fresh save with the default gun, and the player's own save and analytics
        // never see the bot's levels.
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        return app::RunGame(options);
    }
    engine::OpenedPreferenceStore opened = engine::OpenPreferenceStore(prefsPath);
    engine::Preferences::Use(std::move(opened.store));
    if (!options.analytics) {
        engine::Log::Info("Analytics are off: no event is kept");
        engine::Services::UseAnalytics(std::make_shared<engine::OffAnalyticsService>());
        return app::RunGame(options);
    }
    // The desktop's stand-ins for the phone's services; the analytics file sits beside the save store and the log.
    const auto analytics =
        std::make_shared<engine::FileAnalyticsService>(engine::FileAnalyticsService::BesideSaveFile(prefsPath));
    engine::Services::UseAnalytics(analytics);
    const int exitCode = app::RunGame(options);
    // The last events of the run are on disk before the process goes.
    analytics->Flush();
    return exitCode;
}
