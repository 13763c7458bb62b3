/*
 * Turns the program's arguments into an Options record or a single error message, and supplies the
 * help text and the default save path, which that help also shows. ParseCommandLine walks the
 * words once from left to right, hands number texts to the small Parse helpers, and after the loop
 * refuses options that cannot run together. The helpers accept a text only if the number reaches
 * its last character. Nothing is printed or opened here, so a caller has to look at the error
 * before relying on the options.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/StoredTime.h"

namespace app {
namespace {

// Fractions and exponents are fine, so 1.5 and 2e3 pass, while 5s leaves end at the s and fails.
// NaN is refused as well, because value >= 0.0 is false for it. The value is overwritten even when
// the result is false.
bool ParseSeconds(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The test for empty text is needed: strtod then leaves end at the start, which is also the
    // end of an empty text, and the value would pass as 0.
    return !text.empty() && end == text.c_str() + text.size() && value >= 0.0;
}

// from_chars skips no blanks and takes no plus sign, and a number too big for an int comes back as
// an error instead of wrapping. 0 and -3 are read but fail the last test.
bool ParsePositive(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

// "1920x1080": two positive whole numbers joined by an x.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // The split is at the first x, so 1920x1080x2 gives 1920 and "1080x2", and the second part is
    // refused. In x720 the width is empty, which from_chars reports as an error.
    const std::size_t x = text.find('x');
    // The npos test has to come first: npos + 1 wraps to 0, so without it both halves of "800"
    // would be the whole text and it would pass as 800 by 800.
    return x != std::string::npos && ParsePositive(text.substr(0, x), width) &&
           ParsePositive(text.substr(x + 1), height);
}

// Zero is a usable seed, so there is no lower bound as in ParsePositive. For an unsigned type
// from_chars reads no minus sign, so -1 is refused rather than turned into a huge number.
bool ParseSeed(const std::string& text, unsigned& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The first fault ends the parse and later words are not looked at. An option given twice keeps
// its last value. On a fault the options read so far are returned with the message, and a refused
// number may already have replaced a default.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    // Returns a copy of parsed, so a branch can set the message and leave the function in one
    // statement.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next word as the option's value and moves i onto it, so the loop does not read
        // it again as an option. It must be called once per option. The word is taken whatever it
        // looks like: in `--seed -5` the -5 goes to ParseSeed. At the end of the line it gives
        // null and i stays put.
        auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--seconds") {
            const std::string* text = value();
            // Read into a local first because options.seconds is an optional: it must stay empty
            // unless a time was really given, since ShouldStop takes any value in it as a limit.
            double seconds = 0.0;
            if (text == nullptr || !ParseSeconds(*text, seconds)) {
                return fail("--seconds needs a number of seconds");
            }
            options.seconds = seconds;
        } else if (argument == "--prefs") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--prefs needs a file");
            }
            options.prefs = *text;
        } else if (argument == "--data") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--data needs a folder");
            }
            options.data = *text;
        } else if (argument == "--now") {
            const std::string* text = value();
            // A missing word and a moment that cannot be read both end as an empty optional, so
            // one test covers the two.
            options.now = text != nullptr ? engine::ParseRoundTrip(*text) : std::nullopt;
            if (!options.now) {
                return fail("--now needs a moment in ISO 8601, e.g. 2026-12-26T08:00:00Z");
            }
        } else if (argument == "--check-data") {
            options.checkData = true;
        } else if (argument == "--screenshot") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--screenshot needs a file");
            }
            options.screenshot = *text;
        } else if (argument == "--at") {
            const std::string* text = value();
            // Written straight into the options, since screenshotAt is a plain number with a
            // default of 0. The window size, level and count are filled the same way.
            if (text == nullptr || !ParseSeconds(*text, options.screenshotAt)) {
                return fail("--at needs a number of seconds");
            }
        } else if (argument == "--window") {
            const std::string* text = value();
            if (text == nullptr || !ParseWindowSize(*text, options.windowWidth, options.windowHeight)) {
                return fail("--window needs a size in pixels, such as 1920x1080");
            }
        } else if (argument == "--seed") {
            const std::string* text = value();
            unsigned seed = 0;
            if (text == nullptr || !ParseSeed(*text, seed)) {
                return fail("--seed needs a whole number");
            }
            options.seed = seed;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--mode") {
            const std::string* text = value();
            // Only an empty word is refused here. Whether the letter names a mode is found out in
            // RunGame, which exits with 2 when it does not.
            if (text == nullptr || text->empty()) {
                return fail("--mode needs a mode letter (C, R, B, M, F or I)");
            }
            options.autoplayMode = *text;
        } else if (argument == "--level") {
            const std::string* text = value();
            if (text == nullptr || !ParsePositive(*text, options.autoplayLevel)) {
                return fail("--level needs a level number from 1");
            }
        } else if (argument == "--count") {
            const std::string* text = value();
            if (text == nullptr || !ParsePositive(*text, options.autoplayCount)) {
                return fail("--count needs a number of runs from 1");
            }
        } else if (argument == "--no-analytics") {
            options.analytics = false;
        } else if (argument == "--tutorial") {
            options.tutorial = true;
        } else if (argument == "--direct") {
            options.autoplayDirect = true;
        } else if (argument == "--difficulty") {
            const std::string* text = value();
            // The spelling has to be checked here, because DifficultyOf in the game loop turns any
            // name it does not know into medium.
            if (text == nullptr || (*text != "easy" && *text != "medium" && *text != "hard" && *text != "expert")) {
                return fail("--difficulty needs easy, medium, hard or expert");
            }
            options.autoplayDifficulty = *text;
        } else if (argument == "--level-report") {
            options.levelReport = true;
            // The report runs through RunHeadless, so the option switches headless on by itself
            // and the user need not give both.
            options.headless = true;
        } else if (argument == "--ads") {
            const std::string* text = value();
            if (text == nullptr || (*text != "fill" && *text != "nofill" && *text != "error" && *text != "offline")) {
                return fail("--ads needs fill, nofill, error or offline");
            }
            options.ads = *text;
        } else if (argument == "--game-service") {
            const std::string* text = value();
            if (text == nullptr || (*text != "ok" && *text != "fail")) {
                return fail("--game-service needs ok or fail");
            }
            options.gameService = *text;
        } else if (argument == "--gun") {
            const std::string* text = value();
            // An empty name must not get through: RunGame reads an empty autoplayGun as no gun
            // asked for. The name itself is matched there too.
            if (text == nullptr || text->empty()) {
                return fail("--gun needs a gun's name, such as Revolver");
            }
            options.autoplayGun = *text;
        } else if (argument == "--script") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--script needs a file");
            }
            options.script = *text;
        } else if (argument == "--remote-url") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--remote-url needs an https address");
            }
            options.remoteUrl = *text;
        } else if (argument == "--ca-file") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                return fail("--ca-file needs a file of PEM certificates");
            }
            options.caFile = *text;
        } else if (!options.prefsCommand.empty()) {
            // Once "prefs" has begun, a word that is no option of the game is one of
            // its own, such as the value of `prefs set GameScore int -5`.
            options.prefsCommand.push_back(argument);
        } else if (argument.starts_with("-")) {
            // Reached only before "prefs" has been seen. After it, a mistyped option is collected
            // as one more word of that command.
            return fail("unknown option " + argument);
        } else if (argument == "prefs") {
            // The word itself is stored, which makes prefsCommand non-empty and so turns on the
            // branch above for the words that follow.
            options.prefsCommand.push_back(argument);
        } else {
            return fail("unexpected argument " + argument);
        }
    }
    // The combinations are checked after the loop so that the order of the options does not
    // matter. This one goes first: --level-report has set headless, so with --screenshot the next
    // check would otherwise complain of a --headless nobody typed.
    if (options.levelReport && (options.autoplay || options.script || options.screenshot)) {
        return fail("--level-report plays every level by itself; leave out --autoplay, --script and --screenshot");
    }
    // Pictures are saved by the windowed loop alone; a headless run would go on without ever
    // writing the file.
    if (options.screenshot && options.headless) {
        return fail("--screenshot needs a window; leave out --headless (SDL_VIDEODRIVER=offscreen needs no display)");
    }
    if (options.script && options.autoplay) {
        return fail("--script and --autoplay both drive the game; use one of them");
    }
    return parsed;
}

// Built on each call because the default save path depends on the environment. The parser does not
// use this text, so a new option or a changed default in Options has to be written here as well.
std::string UsageText() {
    return "usage: sharpshot [options]\n"
           "  --headless              no window, no GL, no sound device; a 1/60 s frame clock, as fast as it can,\n"
           "                          which also drives the wall clock, so a run can live through days in seconds\n"
           "  --seconds S             stop after S seconds of game-loop time\n"
           "  --prefs FILE            the save store (default: " +
           DefaultPrefsPath().string() +
           ")\n"
           "  --data DIR              the data folder (default: the one the game was built with)\n"
           "  --check-data            check every data file, print each problem, exit 1 if there is any\n"
           "  --screenshot FILE --at S   save a PNG of the window at S seconds of game time and exit\n"
           "  --window WxH            the window's size in pixels (default 1280x720)\n"
           "  --seed N                seed the game's random numbers\n"
           "  --now TIME              start the game's wall clock at TIME (ISO 8601, e.g. 2026-12-26T08:00:00Z)\n"
           "  --autoplay --mode X --level N [--count K]   the bot goes through the menu to level N of mode X and\n"
           "                          plays K levels from it, printing RESULT lines; what the save has not unlocked\n"
           "                          or cannot pay for prints REFUSED and exits 3 (modes B and M need no --level)\n"
           "  --direct                with --autoplay: start the level scene at once, locks ignored\n"
           "  --difficulty D          with --autoplay --mode M: easy, medium (default), hard or expert\n"
           "  --gun NAME              with --autoplay: select that gun on the gun panel first, buying it with coins\n"
           "                          when it is for sale; a gun the save cannot have yet prints REFUSED\n"
           "  --script FILE           run a UI script (press LABEL, wait S, key NAME, drag X1 Y1 X2 Y2, expect "
           "LABEL,\n"
           "                          buttons, shot FILE), printing SCRIPT <line>: ok or FAILED; exit 1 at a failure\n"
           "  --level-report          the bot plays every listed level headless, locks ignored, and prints one\n"
           "                          tab-separated row per level; exit 1 if any level was not won\n"
           "  --remote-url URL        the remote ad switch's https base address (the package id is added to it)\n"
           "  --ca-file FILE          PEM certificates trusted besides the system's, e.g. a local test server's\n"
           "  --no-analytics          keep no analytics events (they go to analytics.jsonl beside the save otherwise)\n"
           "  --ads fill|nofill|error|offline   how every ad load ends (default: data/services.json)\n"
           "  --tutorial              clear the tutorial-complete mark for this run: the menu and level 1 guide the\n"
           "                          player (the game ships with the tutorial marked complete)\n"
           "  --game-service ok|fail  whether signing in to the game service succeeds (default: data/services.json)\n"
           "  --version, --help\n"
           "sharpshot prefs list | get KEY | set KEY int|float|string VALUE | delete KEY   [--prefs FILE]\n";
}

// With XDG_DATA_HOME=/d the result is /d/sharpshot/prefs.db; without it and with HOME=/home/u it
// is /home/u/.local/share/sharpshot/prefs.db. The path is only put together, and no folder is
// made.
std::filesystem::path DefaultPrefsPath() {
    // A variable that is set but empty counts as unset; otherwise the save would land in a path
    // relative to the working folder.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return std::filesystem::path(dataHome) / "sharpshot" / "prefs.db";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at the working folder, since a path cannot be built from a null
    // pointer.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "sharpshot" / "prefs.db";
}

}  // namespace app
