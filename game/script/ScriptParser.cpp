/*
 * Turns the text of a UI script into a list of checked commands. ParseScript cuts off one line at
 * a time, finds the command through KindNamed and hands the remaining words to ReadArguments,
 * which fills just the fields that kind uses. The argument readers report a problem as a returned
 * sentence, with an empty string meaning success. Parsing stops at the first bad line and leaves
 * the commands before it in the result, so a caller must look at errorLine before running
 * anything.
 */
#include "game/script/ScriptParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/ui/Canvas.h"

namespace game {
namespace {

using Kind = ScriptCommand::Kind;

// Names in the table must be lower case, because the word from the script is lower-cased before it
// is compared. Two names may share a key, as return and enter do.
struct KeyName {
    const char* name;
    engine::Key key;
};

// The keys the game reads, by the names a script writes them with.
constexpr KeyName kKeys[] = {
    {"escape", engine::Key::Escape}, {"back", engine::Key::Back},    {"space", engine::Key::Space},
    {"return", engine::Key::Return}, {"enter", engine::Key::Return}, {"backspace", engine::Key::Backspace},
    {"tab", engine::Key::Tab},       {"left", engine::Key::Left},    {"right", engine::Key::Right},
    {"up", engine::Key::Up},         {"down", engine::Key::Down},    {"f11", engine::Key::F11},
    {"r", engine::Key::R},           {"q", engine::Key::Q},          {"e", engine::Key::E},
    {"f", engine::Key::F},           {"p", engine::Key::P},
};

// The same lower-case rule holds here as for KeyName.
struct PadButtonName {
    const char* name;
    engine::PadButton button;
};

// The game controller's buttons by the names a script writes them with; the arrows are the d-pad's.
constexpr PadButtonName kPadButtons[] = {
    {"a", engine::PadButton::A},
    {"b", engine::PadButton::B},
    {"x", engine::PadButton::X},
    {"y", engine::PadButton::Y},
    {"back", engine::PadButton::Back},
    {"start", engine::PadButton::Start},
    {"lb", engine::PadButton::LeftShoulder},
    {"rb", engine::PadButton::RightShoulder},
    {"lt", engine::PadButton::LeftTrigger},
    {"rt", engine::PadButton::RightTrigger},
    {"up", engine::PadButton::DpadUp},
    {"down", engine::PadButton::DpadDown},
    {"left", engine::PadButton::DpadLeft},
    {"right", engine::PadButton::DpadRight},
};

std::string LowerCaseWord(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Returns a view into the caller's text, so that text must outlive the result. Text of nothing but
// spaces comes back empty. A carriage return counts as space, which lets files with Windows line
// ends parse like others.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Takes a std::string because strtod needs a terminating null. The whole word must be used up, so
// "5s" is refused, and so are "inf", "nan" and a value that overflows such as "1e999". The empty
// word needs its own test, since there strtod stops at the end without having read anything.
std::optional<double> Number(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Built from the table itself, so a key added there shows up in the error message too.
std::string KnownKeys() {
    std::string names;
    for (const KeyName& entry : kKeys) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    return names;
}

std::string KnownPadButtons() {
    std::string names;
    for (const PadButtonName& entry : kPadButtons) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    return names;
}

// Reads "left 0.5 -1 2" as the left stick held half right and fully down for 2 seconds. The
// command is written to only after every check has passed.
std::string ReadStick(ScriptCommand& command, std::string_view argument) {
    std::istringstream words{std::string(argument)};
    std::string which;
    words >> which;
    which = LowerCaseWord(which);
    if (which != "left" && which != "right") {
        return "stick needs left or right, then X Y SECONDS";
    }
    std::vector<double> numbers;
    // Reads all remaining words, not just three, so a surplus number is reported by the count
    // check below and not silently dropped.
    for (std::string word; words >> word;) {
        const std::optional<double> number = Number(word);
        if (!number) {
            return "stick needs numbers X Y SECONDS, and \"" + word + "\" is not one";
        }
        numbers.push_back(*number);
    }
    // The count is tested first, so the indexing after it is never reached with too few numbers.
    // Each axis is limited by itself, which allows a full corner such as 1 1, and zero seconds is
    // allowed.
    if (numbers.size() != 3 || std::abs(numbers[0]) > 1.0 || std::abs(numbers[1]) > 1.0 || numbers[2] < 0.0) {
        return "stick needs X and Y from -1 to 1 and a number of seconds";
    }
    command.rightStick = which == "right";
    command.stick = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    command.seconds = numbers[2];
    return {};
}

// Fills `command` from the words after the command's name; the reason it cannot, or empty.
std::string ReadArguments(ScriptCommand& command, const std::string& name, std::string_view argument) {
    switch (command.kind) {
        case Kind::Press:
        case Kind::Expect:
        case Kind::Shot:
            if (argument.empty()) {
                return name + (command.kind == Kind::Shot ? " needs a file name" : " needs a label");
            }
            // Keeps the rest of the line as written, with its case, inner spaces and any quotation
            // marks: "press New Game" looks for New Game.
            command.text = argument;
            return {};
        case Kind::Buttons:
            return argument.empty() ? std::string() : "buttons takes nothing after it";
        case Kind::Wait: {
            // The whole argument has to be one number, so "wait 2 s" fails, as does a bare "wait".
            const std::optional<double> seconds = Number(std::string(argument));
            if (!seconds || *seconds < 0.0) {
                return "wait needs a number of seconds, not \"" + std::string(argument) + "\"";
            }
            command.seconds = *seconds;
            return {};
        }
        case Kind::Key:
            for (const KeyName& entry : kKeys) {
                // Compares the entire argument, so a second word after the key name makes it
                // unknown.
                if (LowerCaseWord(argument) == entry.name) {
                    command.key = entry.key;
                    return {};
                }
            }
            return "unknown key \"" + std::string(argument) + "\" (known: " + KnownKeys() + ")";
        case Kind::Pad:
            for (const PadButtonName& entry : kPadButtons) {
                if (LowerCaseWord(argument) == entry.name) {
                    command.padButton = entry.button;
                    return {};
                }
            }
            return "unknown pad button \"" + std::string(argument) + "\" (known: " + KnownPadButtons() + ")";
        case Kind::Stick:
            return ReadStick(command, argument);
        case Kind::Drag: {
            std::istringstream words{std::string(argument)};
            std::vector<double> numbers;
            for (std::string word; words >> word;) {
                const std::optional<double> number = Number(word);
                if (!number) {
                    return "drag needs four numbers X1 Y1 X2 Y2, and \"" + word + "\" is not one";
                }
                numbers.push_back(*number);
            }
            if (numbers.size() != 4) {
                return "drag needs four numbers X1 Y1 X2 Y2";
            }
            const engine::Vector2 canvas = engine::Canvas::kReferenceResolution;
            // Even positions hold x and odd ones y, each with its own limit, and the edges count
            // as inside. In "drag 100 200 1900 1100" the last value is at index 3 and fails
            // against 1080.
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const double limit = i % 2 == 0 ? canvas.x : canvas.y;
                if (numbers[i] < 0.0 || numbers[i] > limit) {
                    return "drag points must lie on the 1920x1080 canvas";
                }
            }
            command.from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
            command.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
            return {};
        }
    }
    return {};
}

// Expects a name already in lower case. A new command needs an entry here, a case in ReadArguments
// and in the runner's Step, and a mention in ParseScript's error text.
std::optional<Kind> KindNamed(const std::string& name) {
    constexpr std::pair<const char*, Kind> kKinds[] = {
        {"press", Kind::Press}, {"wait", Kind::Wait},     {"key", Kind::Key},
        {"drag", Kind::Drag},   {"expect", Kind::Expect}, {"buttons", Kind::Buttons},
        {"shot", Kind::Shot},   {"pad", Kind::Pad},       {"stick", Kind::Stick},
    };
    for (const auto& [word, kind] : kKinds) {
        if (name == word) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript parsed;
    int number = 0;
    // The second condition lets empty text through for one pass, as a single blank line that is
    // skipped. A newline at the very end adds no further line, as nothing is left after it.
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // A # is a comment only at the start of a line; later on it belongs to the argument.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string name = LowerCaseWord(line.substr(0, space));
        const std::optional<Kind> kind = KindNamed(name);
        if (!kind) {
            parsed.errorLine = number;
            parsed.error =
                "unknown command \"" + name + "\" (known: press, wait, key, drag, expect, buttons, shot, pad, stick)";
            return parsed;
        }
        ScriptCommand command;
        command.kind = *kind;
        command.line = number;
        // A command without an argument has no space to cut at, and substr would throw for npos.
        const std::string_view argument =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        if (std::string why = ReadArguments(command, name, argument); !why.empty()) {
            parsed.errorLine = number;
            parsed.error = std::move(why);
            return parsed;
        }
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

}  // namespace game
