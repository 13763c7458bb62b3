#pragma once

namespace engine {

// The game's own way out: a quit button asks for it, and the game loop ends
// after the frame in progress, the same clean way as closing the window.
class Application {
public:
    static void Quit(int status = 0);
    static bool QuitRequested();
    static int ExitStatus();
};

}  // namespace engine
