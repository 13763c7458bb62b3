#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A single line the player types into: clicking it starts editing, typed
// text and Backspace change it (never beyond the character limit, counted
// in characters, not bytes), and Return, clicking elsewhere or deselecting
// ends the edit with onEndEdit. The text is shown without rich-text tags,
// so what the player types is what they see.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    // 0 for no limit.
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* text);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    bool focused_ = false;
};

}  // namespace engine
