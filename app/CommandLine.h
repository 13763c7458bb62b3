#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace app {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> data;
    bool checkData = false;
    std::optional<unsigned> seed;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0.0;
    // --window WxH: the window's size in pixels.
    int windowWidth = 1280;
    int windowHeight = 720;
    // --autoplay: the bot plays `autoplayCount` runs of level `autoplayLevel` of mode `autoplayMode` ("C", "R", ...).
    bool autoplay = false;
    std::string autoplayMode = "C";
    int autoplayLevel = 1;
    int autoplayCount = 1;
    // --direct: the bot starts the level scene at once instead of going through the menu, locks ignored.
    bool autoplayDirect = false;
    // --no-analytics: no analytics event is kept anywhere.
    bool analytics = true;
    // --difficulty: the rival the bot asks the match panel for (easy, medium, hard or expert).
    std::string autoplayDifficulty = "medium";
    // --level-report: the bot plays every listed level headless and the game prints the difficulty table.
    bool levelReport = false;
    // --gun NAME: the gun the bot selects on the gun panel first (buying it when it is for sale); empty for the one
    // the save has selected.
    std::string autoplayGun;
    // --script FILE: a UI script to play through the player's inputs.
    std::optional<std::filesystem::path> script;
    // --now: the moment the game's wall clock starts from, instead of the machine's.
    std::optional<engine::Clock::TimePoint> now;
    // --remote-url: the remote ad switch's base address instead of the data file's; --ca-file: certificates trusted
    // besides the system's.
    std::optional<std::string> remoteUrl;
    std::optional<std::filesystem::path> caFile;
    // How the ads stand-in's loads end, over the services file's choice: fill, nofill, error or offline.
    std::string ads;
    // --tutorial: this run clears the tutorial-complete mark at start-up, so the guided first run is offered.
    bool tutorial = false;
    // Whether the game-service stand-in's sign-ins succeed ("ok") or fail ("fail"), over the services file's choice.
    std::string gameService;
    bool showVersion = false;
    bool showHelp = false;
    // "prefs" and its arguments, when the save store is to be edited instead of playing.
    std::vector<std::string> prefsCommand;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the line was understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

// The save file used when --prefs is not given.
std::filesystem::path DefaultPrefsPath();

}  // namespace app
