#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace game {

// One line of a UI script, as the runner carries it out.
struct ScriptCommand {
    enum class Kind { Press, Wait, Key, Drag, Expect, Buttons, Shot, Pad, Stick };

    Kind kind = Kind::Buttons;
    // The line of the file it came from, counted from 1, so every report names the line a reader can find.
    int line = 0;
    // The label of press and expect, the file of shot.
    std::string text;
    double seconds = 0.0;
    engine::Key key = engine::Key::Escape;
    // The game controller's button a pad line taps.
    engine::PadButton padButton = engine::PadButton::A;
    // A stick line: which stick and where it is held (x right, y up, -1..1) for `seconds`.
    bool rightStick = false;
    engine::Vector2 stick;
    // The ends of a drag, in pixels of the 1920×1080 reference canvas counted from its top-left corner, as a
    // screenshot of it would show them.
    engine::Vector2 from;
    engine::Vector2 to;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // The first line that could not be understood and why; errorLine is 0 when every line was.
    int errorLine = 0;
    std::string error;
};

// Reads a whole script before any of it runs, so a typo on its last line is found before the first press
// rather than a minute into the run. Blank lines and lines starting with # are skipped.
ParsedScript ParseScript(std::string_view text);

}  // namespace game
