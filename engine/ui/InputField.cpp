/*
 * Edits one line of text while focused, fed by each frame's keyboard input. Changes go through
 * Set, which cuts the text to the limit, stores and shows it, and only then raises onValueChanged.
 * Focus ends in DeactivateInputField, whether by Return, deselection or disabling, and onEndEdit
 * is raised once for each time the field had focus.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr double kCaretBlinksPerSecond = 2.0;

// Typed text keeps printable characters only: the platform reports Return
// and Tab as keys as well, and they must not end up inside the field.
std::string Printable(const std::string& typed) {
    std::string kept;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so multi-byte UTF-8 characters come through whole.
        if (byte >= 0x20u && byte != 0x7Fu) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passing the current text through Set trims it at once and tells listeners: a limit of 3
    // turns "hello" into "hel".
    Set(text_, true);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0) {
        text = std::string(Utf8::Prefix(text, static_cast<std::size_t>(characterLimit_)));
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Update gets here each focused frame even when nothing was typed; the refresh keeps the caret
    // blinking without raising an event.
    if (text == text_) {
        Refresh();
        return;
    }
    text_ = std::move(text);
    Refresh();
    if (notify) {
        onValueChanged.Raise(text_);
    }
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    if (text != nullptr) {
        text->SetRichText(false);
    }
    Refresh();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Set before the selection changes, so a call back into this method returns at the guard.
    focused_ = true;
    if (EventSystem* events = EventSystem::Current(); events != nullptr && events->CurrentSelected() != &Owner()) {
        events->SetSelected(&Owner());
    }
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a listener that deselects or disables the field doesn't end the
    // edit twice.
    focused_ = false;
    Refresh();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
        return;
    }
    std::string edited = text_;
    // Backspace comes before this frame's typing, so it removes a character that was already
    // there.
    if (Input::GetKeyDown(Key::Backspace)) {
        Utf8::PopBack(edited);
    }
    edited += Printable(Input::TypedText());
    Set(std::move(edited), true);
}

void InputField::Refresh() {
    // The caret shows while the count of half seconds is even: 3.2 seconds gives 6 and shows it,
    // 3.7 gives 7 and hides it. The bar goes only into the shown text, never into text_.
    const bool caret =
        focused_ && static_cast<long long>(std::floor(Time::RealtimeSinceStartup() * kCaretBlinksPerSecond)) % 2 == 0;
    if (Text* shown = textComponent_.Get()) {
        shown->SetText(caret ? text_ + "|" : text_);
    }
}

}  // namespace engine
