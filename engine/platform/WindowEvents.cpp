// Turning the platform's events into the game's input, for Window::PollEvents.
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/PointerMapping.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowImpl.h"

namespace engine {
namespace {

// Goes by keycode, not scancode, so a letter key follows the player's keyboard layout rather than
// its place on the board. A key without a case here gives nullopt, and PollEvents then drops the
// event before Input hears of it. Both Enter keys become the same Return.
std::optional<Key> MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F11:
            return Key::F11;
        case SDLK_r:
            return Key::R;
        case SDLK_q:
            return Key::Q;
        case SDLK_e:
            return Key::E;
        case SDLK_f:
            return Key::F;
        case SDLK_p:
            return Key::P;
        case SDLK_g:
            return Key::G;
        case SDLK_d:
            return Key::D;
        default:
            return std::nullopt;
    }
}

// The game's order differs from SDL's, which counts left 1, middle 2, right 3: here right is 1 and
// middle is 2, so subtracting one would swap them. Side buttons give nullopt and are ignored.
std::optional<int> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

// Gives a finger the number it already holds, or reserves one in impl.fingers until PollEvents
// erases it on finger up. With fingers on 0 and 1, lifting the first frees 0; the other stays 1
// and the next finger down gets 0.
int FingerSlot(Window::Impl& impl, SDL_FingerID finger) {
    if (auto found = impl.fingers.find(finger); found != impl.fingers.end()) {
        return found->second;
    }
    // The lowest free number, so a lone finger is always 0 like the mouse.
    int slot = 0;
    // The lambda copies slot, but it is built anew on each turn and so tests the raised number.
    // With n fingers down, one of 0 to n is free, so the loop ends.
    while (std::any_of(impl.fingers.begin(), impl.fingers.end(),
                       [slot](const auto& entry) { return entry.second == slot; })) {
        ++slot;
    }
    impl.fingers[finger] = slot;
    return slot;
}

}  // namespace

// Empties SDL's whole queue on each call. Nothing here clears quit, so after one SDL_QUIT every
// later call returns false too; the events behind it in the queue are still handled.
bool Window::PollEvents() {
    Input::BeginFrame();
    PixelSize window;
    // Both sizes are read once, before the loop, so all pointer events of one call are mapped with
    // the same scale. They can differ: on a high-DPI screen a 1280-wide window may have 2560
    // pixels to draw.
    SDL_GetWindowSize(impl_->window, &window.width, &window.height);
    const PixelSize drawable = DrawableSize();
    const auto toPixels = [&](int x, int y) {
        return PointerMapping::WindowPointToPixels(static_cast<float>(x), static_cast<float>(y), window, drawable);
    };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Controller events are consumed here and skip the switch; false means the event is still
        // to be handled below.
        if (FeedGamepadEvent(*impl_, event)) {
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                impl_->quit = true;
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED is sent for resizes made by the program as well as by the user, so
                // a fullscreen switch that alters the size also asks for a redraw.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    impl_->lostPicture = true;
                }
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // A minimised window need not come back through RESTORED alone, so SHOWN and
                    // MAXIMIZED clear the flag as well.
                    impl_->minimised = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN ||
                           event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    impl_->minimised = false;
                }
                break;
            // An app sent to the background counts as minimised, so one flag serves both phones
            // and desktops.
            case SDL_APP_WILLENTERBACKGROUND:
                impl_->minimised = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                impl_->minimised = false;
                break;
            // Fingers already arrive as touches; the mouse copies SDL makes of
            // them (and the touch copies of the mouse) would count twice.
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    Input::FeedMouseMove(toPixels(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                    // With FLIPPED, SDL reports the wheel with its signs reversed; multiplying by
                    // -1 turns them back, so a flipped y of -1 is fed as 1.
                    const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    Input::FeedMouseWheel(
                        {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const auto button = MouseButtonOf(event.button.button);
                    button && event.button.which != SDL_TOUCH_MOUSEID) {
                    Input::FeedMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                           toPixels(event.button.x, event.button.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Leaving before FingerSlot also keeps a mouse-made touch from taking a number
                // that a real finger should get.
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                    break;
                }
                const int slot = FingerSlot(*impl_, event.tfinger.fingerId);
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
                // SDL gives finger positions as fractions of the window, so the drawable size is
                // enough here, while mouse points need both sizes.
                Input::FeedTouch(slot, phase,
                                 PointerMapping::FractionToPixels(event.tfinger.x, event.tfinger.y, drawable));
                // The number is released only after the end has been fed under it. Without the
                // erase the next lone finger would become 1, and the map would grow with each
                // touch.
                if (phase == TouchPhase::Ended) {
                    impl_->fingers.erase(event.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const auto key = MapKey(event.key.keysym.sym);
                // Repeats of a held key are dropped, so holding F11 toggles fullscreen once
                // instead of flickering.
                if (!key || event.key.repeat != 0) {
                    break;
                }
                const bool down = event.type == SDL_KEYDOWN;
                Input::FeedKey(*key, down);
                if (down && *key == Key::F11) {
                    SetFullscreen(!impl_->fullscreen);
                }
                break;
            }
            case SDL_TEXTINPUT:
                // Text comes apart from the key events, as UTF-8 with layout and modifiers
                // applied, so one key press may feed both FeedKey and FeedText.
                Input::FeedText(event.text.text);
                break;
            default:
                break;
        }
    }
    // Runs after the loop, when any resize or F11 switch from this batch has been handled.
    RefreshScreenSize();
    return !impl_->quit;
}

}  // namespace engine
