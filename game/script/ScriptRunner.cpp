/*
 * Carries out parsed script commands over as many frames as each needs. BeforeFrame calls Step on
 * the current command, and the handler feeds input for the coming frame and returns true once the
 * line is done. Most handlers use frame_ as their step counter, while Press keeps its own stage
 * because its search can last any number of frames. Fail ends the run from inside a handler by
 * setting finished_. Screenshots are a handshake with the owner, which reads ShotWanted and
 * answers through ShotTaken.
 */
#include "game/script/ScriptRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/script/UiSurvey.h"

namespace game {
namespace {

using Kind = ScriptCommand::Kind;

// The pad a script's pad and stick lines come from, announced as a controller plugged in would be.
constexpr int kScriptPad = 0;

// A drag moves over this many frames, a quarter of a second, so what follows a finger sees it travel.
constexpr int kDragFrames = 15;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Why no button could be pressed, from the nearest miss: one that is covered, one that is not interactable, or
// none by that label at all (with the labels there are, so a misspelling shows).
std::string WhyNotPressed(const std::vector<SeenButton>& buttons, const std::string& label) {
    bool disabled = false;
    for (const SeenButton& seen : buttons) {
        // Press has already passed over every button that matches, is interactable and can be
        // reached, so a match that is interactable here must be covered. The disabled case is
        // reported only after the loop, since a later match may be covered instead.
        if (seen.Matches(label) && seen.interactable) {
            return "button " + Quoted(label) + " is covered by something in front of it";
        }
        disabled = disabled || seen.Matches(label);
    }
    if (disabled) {
        return "button " + Quoted(label) + " is not interactable";
    }
    std::string shown;
    for (const SeenButton& seen : buttons) {
        // A button without a label is listed by its object name, so it still shows up in the
        // message.
        shown += (shown.empty() ? "" : ", ") + Quoted(seen.Label().empty() ? seen.name : seen.Label());
    }
    return "no visible button " + Quoted(label) + " (visible: " + (shown.empty() ? "none" : shown) + ")";
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, bool canTakeShots, std::ostream& out)
    : commands_(std::move(commands)), canTakeShots_(canTakeShots), out_(out) {}

// A press may still be under way, and the button must not keep a handler that points to a
// destroyed runner.
ScriptRunner::~ScriptRunner() { Unsubscribe(); }

void ScriptRunner::BeforeFrame() {
    // Goes on to the next line in the same call when one completes, so an expect that is met and
    // the press after it can share a frame. It leaves as soon as a line needs the game to run.
    while (!finished_) {
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        const ScriptCommand& command = commands_[next_];
        // Both start times must be set before Step, which measures waits and patience from them.
        if (frame_ == 0) {
            since_ = engine::Time::RealtimeSinceStartup();
            gameSince_ = engine::Time::GameTime();
        }
        const bool done = Step(command);
        // Tested before done, because a handler that called Fail also returns false and would
        // otherwise be counted as waiting.
        if (finished_) {
            return;
        }
        if (!done) {
            ++frame_;
            return;
        }
        out_ << "SCRIPT " << command.line << ": ok" << std::endl;
        ++next_;
        frame_ = 0;
    }
}

bool ScriptRunner::Step(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Press:
            return Press(command);
        case Kind::Wait:
            // Waits in game time, whereas patience is measured in real time. The tiny allowance
            // keeps rounding in the summed frame times from costing an extra frame.
            return engine::Time::GameTime() - gameSince_ + 1e-9 >= command.seconds;
        case Kind::Key:
            // Down for one frame, up on the next, as a quick tap.
            if (frame_ < 2) {
                engine::Input::FeedKey(command.key, frame_ == 0);
            }
            // The third call feeds nothing; it lets the frame with the release run before the next
            // line starts.
            return frame_ == 2;
        case Kind::Pad:
            return Pad(command);
        case Kind::Stick:
            return Stick(command);
        case Kind::Drag:
            return Drag(command);
        case Kind::Expect:
            return Expect(command);
        case Kind::Buttons:
            ListButtons(command);
            return true;
        case Kind::Shot:
            return Shot(command);
    }
    return true;
}

// Needs at least three calls: one to find the button and press, one to release, and one to see
// whether the click arrived.
bool ScriptRunner::Press(const ScriptCommand& command) {
    switch (pressStage_) {
        case PressStage::Seeking: {
            const std::vector<SeenButton> buttons = UiSurvey::Buttons();
            // The front-most of the matches, the one a finger would meet.
            const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& seen) {
                // Searches from the end of the list, where the front-most buttons are.
                return seen.interactable && seen.reachable && seen.Matches(command.text);
            });
            if (found == buttons.rend()) {
                if (InLine() > kPatience) {
                    Fail(command, WhyNotPressed(buttons, command.text));
                }
                return false;
            }
            // A push button tells whether the click reached it; a switch is left to the UI's own hit testing.
            pressed_ = dynamic_cast<engine::Button*>(found->control.Get());
            pressAt_ = found->centre;
            // A control that is not a Button offers no click to watch, so it counts as clicked
            // from the start and the line passes after the release.
            clicked_ = pressed_ == nullptr;
            if (pressed_) {
                // Added before the mouse goes down, so the click cannot come before the handler is
                // in place.
                pressed_->onClick.Add(this, &ScriptRunner::OnClicked);
            }
            engine::Input::FeedMouseButton(0, true, pressAt_);
            pressStage_ = PressStage::Down;
            return false;
        }
        case PressStage::Down:
            // Releases at the remembered point, even if the button has moved since the press.
            engine::Input::FeedMouseButton(0, false, pressAt_);
            pressStage_ = PressStage::Up;
            return false;
        case PressStage::Up:
            // The frame with the release has run by now, so clicked_ is final. The stage goes back
            // to Seeking for the next press line.
            Unsubscribe();
            pressStage_ = PressStage::Seeking;
            if (!clicked_) {
                Fail(command, "the press on " + Quoted(command.text) + " did not click it");
            }
            return clicked_;
    }
    return false;
}

bool ScriptRunner::Expect(const ScriptCommand& command) {
    if (UiSurvey::ShowsText(command.text)) {
        return true;
    }
    if (InLine() > kPatience) {
        Fail(command, "no visible text contains " + Quoted(command.text));
    }
    return false;
}

bool ScriptRunner::Pad(const ScriptCommand& command) {
    // Down for one frame, up on the next, as a quick tap; a trigger is pulled all the way and let go.
    if (frame_ < 2) {
        engine::Gamepad::FeedAdded(kScriptPad);
        const bool down = frame_ == 0;
        if (command.padButton == engine::PadButton::LeftTrigger ||
            command.padButton == engine::PadButton::RightTrigger) {
            // Triggers are analogue and are fed as an axis, not as a button.
            engine::Gamepad::FeedAxis(command.padButton == engine::PadButton::LeftTrigger
                                          ? engine::PadAxis::LeftTrigger
                                          : engine::PadAxis::RightTrigger,
                                      down ? 1.0f : 0.0f);
        } else {
            engine::Gamepad::FeedButton(command.padButton, down);
        }
    }
    return frame_ == 2;
}

bool ScriptRunner::Stick(const ScriptCommand& command) {
    const engine::PadAxis x = command.rightStick ? engine::PadAxis::RightX : engine::PadAxis::LeftX;
    const engine::PadAxis y = command.rightStick ? engine::PadAxis::RightY : engine::PadAxis::LeftY;
    if (frame_ == 0) {
        engine::Gamepad::FeedAdded(kScriptPad);
        engine::Gamepad::FeedAxis(x, command.stick.x);
        engine::Gamepad::FeedAxis(y, command.stick.y);
        // Returning here holds the stick for at least one frame, even when the line asks for 0
        // seconds.
        return false;
    }
    if (engine::Time::GameTime() - gameSince_ + 1e-9 < command.seconds) {
        return false;
    }
    // The position was fed only once, so it has to be centred explicitly or the stick would stay
    // tilted for the following lines.
    engine::Gamepad::FeedAxis(x, 0.0f);
    engine::Gamepad::FeedAxis(y, 0.0f);
    return true;
}

bool ScriptRunner::Drag(const ScriptCommand& command) {
    // Converted anew on each call, so the path follows a window resized during the drag.
    const engine::Vector2 from = ToWindow(command.from);
    const engine::Vector2 to = ToWindow(command.to);
    if (frame_ == 0) {
        engine::Input::FeedMouseButton(0, true, from);
    } else if (frame_ <= kDragFrames) {
        // Frame 5 of 15 is a third of the way: from x 300 to 600 the pointer is at 400. Frame 15
        // lands exactly on the end, so the release on frame 16 makes no jump, and frame 17 reports
        // the line done.
        const float along = static_cast<float>(frame_) / static_cast<float>(kDragFrames);
        engine::Input::FeedMouseMove(from + (to - from) * along);
    } else if (frame_ == kDragFrames + 1) {
        engine::Input::FeedMouseButton(0, false, to);
    }
    return frame_ > kDragFrames + 1;
}

void ScriptRunner::ListButtons(const ScriptCommand& command) {
    for (const SeenButton& seen : UiSurvey::Buttons()) {
        out_ << "SCRIPT " << command.line << ": button " << Quoted(seen.Label()) << " name=" << Quoted(seen.name)
             << " interactable=" << (seen.interactable ? "yes" : "no") << '\n';
    }
}

bool ScriptRunner::Shot(const ScriptCommand& command) {
    if (!canTakeShots_) {
        Fail(command, "shot needs a window: leave out --headless (SDL_VIDEODRIVER=offscreen needs no display)");
        return false;
    }
    if (frame_ == 0) {
        // The old answer is cleared along with the new request, or the result of an earlier shot
        // would be taken for this one.
        shotWanted_ = command.text;
        shotSaved_.reset();
        return false;
    }
    // No value means the owner has not answered yet; a value of false, tested below, means that
    // saving failed. This wait has no patience limit.
    if (!shotSaved_) {
        return false;
    }
    shotWanted_.reset();
    if (!*shotSaved_) {
        Fail(command, "could not save a screenshot to " + command.text);
        return false;
    }
    return true;
}

void ScriptRunner::ShotTaken(bool saved) {
    shotSaved_ = saved;
    // Withdraws the request at once, so the same picture is not saved again on a later frame.
    shotWanted_.reset();
}

void ScriptRunner::Stopped() {
    // The bounds test matters for an empty script stopped before its first frame: there is no line
    // to blame, and the run does not count as failed.
    if (!finished_ && next_ < commands_.size()) {
        Fail(commands_[next_], "the game stopped before this line was done");
    }
}

engine::Vector2 ScriptRunner::ToWindow(engine::Vector2 reference) {
    const engine::Vector2 window = engine::Canvas::ScreenSize();
    const engine::Vector2 canvas = engine::Canvas::kReferenceResolution;
    // Window y counts up from the bottom while script y counts down from the top, hence the
    // subtraction. In a 1280x720 window the point (960, 270) becomes (640, 540).
    return {reference.x * window.x / canvas.x, window.y - reference.y * window.y / canvas.y};
}

// Can be called at any time: with no button being watched it does nothing but reset the reference.
void ScriptRunner::Unsubscribe() {
    if (engine::Button* button = pressed_.Get()) {
        button->onClick.Remove(this, &ScriptRunner::OnClicked);
    }
    pressed_ = engine::Ref<engine::Button>();
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    // Drops the click handler and any open screenshot request first, so nothing of the failed line
    // stays active once the run has ended.
    Unsubscribe();
    shotWanted_.reset();
    out_ << "SCRIPT " << command.line << ": FAILED " << why << std::endl;
    failed_ = true;
    finished_ = true;
}

double ScriptRunner::InLine() const { return engine::Time::RealtimeSinceStartup() - since_; }

}  // namespace game
