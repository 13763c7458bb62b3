#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; positions in window pixels, origin lower-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game uses; the platform maps its own key codes onto these.
enum class Key { Escape, Back, Space, Return, Backspace, Tab, Left, Right, Up, Down, F11, R, Q, E, F, P, G, D, Count };

// The input of the current frame, fed by the platform (SDL events) or by
// tests, read by game code. The mouse acts as finger 0 while a button is
// held, so touch-driven controls work on a desktop unchanged. A key pressed
// and released between two frames reads as pressed and held for the next frame
// and released on the one after, so a quick tap is never lost.
class Input {
public:
    // Reading
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // The wheel's turn this frame, in notches (y up and away from the player).
    static Vector2 MouseScrollDelta();
    // Whether a mouse has ever reported where it is: phones and headless runs have none.
    static bool MousePresent();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& TypedText();

    // Feeding, once per frame: BeginFrame, then the events of the frame.
    static void BeginFrame();
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseWheel(Vector2 notches);
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedKey(Key key, bool down);
    static void FeedText(const std::string& utf8);
    // Whether the player did anything this frame: the window draws at a lower
    // rate while nobody touches it.
    static bool HadActivity();
    static void Reset();
};

}  // namespace engine
