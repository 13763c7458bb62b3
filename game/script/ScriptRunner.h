#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/script/ScriptParser.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// Plays a UI script through the player's own inputs: presses are a mouse button going down and up over the
// button, drags a held mouse moving, keys the keyboard, all fed to the input of the frame about to run, so the
// UI's own hit testing decides what they reach. It prints "SCRIPT <line>: ok" for each line carried out and
// "SCRIPT <line>: FAILED <why>" for the first that cannot be, after which it stops.
class ScriptRunner {
public:
    // Seconds of real time a press waits for its button to become pressable (the game starting, a panel popping
    // in, a cover fading out) and an expect for its text, before they fail.
    static constexpr double kPatience = 10.0;

    // `canTakeShots` is false without a window: there is no picture to save.
    ScriptRunner(std::vector<ScriptCommand> commands, bool canTakeShots, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Carries the script on by one frame. Called once the platform has fed the frame's own input and before the
    // frame runs, so what it feeds reaches the game as a mouse or a keyboard would.
    void BeforeFrame();
    bool Finished() const { return finished_; }
    // 0 once every line was carried out, 1 after a failure.
    int ExitCode() const { return failed_ ? 1 : 0; }

    // The screenshot the current line asks for, to be saved once the coming frame is drawn.
    const std::optional<std::filesystem::path>& ShotWanted() const { return shotWanted_; }
    void ShotTaken(bool saved);

    // The game stopped (its time was up, the window was closed) before the script ended: the line under way
    // fails.
    void Stopped();

private:
    // Whether the current line is done; it may feed input for the coming frame.
    bool Step(const ScriptCommand& command);
    bool Press(const ScriptCommand& command);
    bool Expect(const ScriptCommand& command);
    bool Drag(const ScriptCommand& command);
    bool Pad(const ScriptCommand& command);
    bool Stick(const ScriptCommand& command);
    void ListButtons(const ScriptCommand& command);
    bool Shot(const ScriptCommand& command);
    // Window pixels of a point of the reference canvas given from its top-left corner.
    static engine::Vector2 ToWindow(engine::Vector2 reference);
    void OnClicked() { clicked_ = true; }
    void Unsubscribe();
    void Fail(const ScriptCommand& command, const std::string& why);
    double InLine() const;

    std::vector<ScriptCommand> commands_;
    bool canTakeShots_;
    std::ostream& out_;
    std::size_t next_ = 0;
    // Frames the current line has run and when it began, in real and game seconds.
    int frame_ = 0;
    double since_ = 0.0;
    double gameSince_ = 0.0;
    bool finished_ = false;
    bool failed_ = false;
    // A press goes down on its button on one frame and comes up on the next.
    enum class PressStage { Seeking, Down, Up };
    PressStage pressStage_ = PressStage::Seeking;
    // The button a press went down on, watched to tell whether the click reached it.
    engine::Ref<engine::Button> pressed_;
    engine::Vector2 pressAt_;
    bool clicked_ = false;
    std::optional<std::filesystem::path> shotWanted_;
    std::optional<bool> shotSaved_;
};

}  // namespace game
