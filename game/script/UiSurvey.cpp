#include "game/script/UiSurvey.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTreeWalk.h"

namespace game {
namespace {

// Below this a canvas group has faded a thing out: a panel on its way in or out, not one to read.
constexpr float kVisibleAlpha = 0.01f;

std::string LowerCaseLabel(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Plain text with every run of spaces and breaks made one space, so a label laid out on two lines still reads
// as the words it holds.
std::string Flatten(std::string_view richText) {
    std::string flat;
    for (const char c : engine::RichText::PlainText(richText)) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!flat.empty() && flat.back() != ' ') {
                flat += ' ';
            }
        } else {
            flat += c;
        }
    }
    if (!flat.empty() && flat.back() == ' ') {
        flat.pop_back();
    }
    return flat;
}

// The part of a node inside the window and its clips; empty when nothing of it shows.
engine::Rect OnScreen(const engine::UiNode& node) {
    const engine::Vector2 window = engine::Canvas::ScreenSize();
    engine::Rect shown = engine::UiTreeWalk::Intersect(node.pixelRect, {0.0f, 0.0f, window.x, window.y});
    if (node.clipped) {
        shown = engine::UiTreeWalk::Intersect(shown, node.clip);
    }
    return shown;
}

bool Shows(const engine::UiNode& node, const engine::Rect& shown) {
    return node.alpha > kVisibleAlpha && shown.width > 0.0f && shown.height > 0.0f;
}

bool Inside(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

struct SeenText {
    const engine::GameObject* object;
    std::string text;
};

// Every visible text and button of the active canvases, back to front.
void Survey(std::vector<SeenText>& texts, std::vector<SeenButton>* buttons) {
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases()) {
        engine::UiTreeWalk::Walk(*canvas, [&](const engine::UiNode& node) {
            const engine::Rect shown = OnScreen(node);
            if (!Shows(node, shown)) {
                return;
            }
            if (auto* text = node.object->GetComponent<engine::Text>();
                text != nullptr && text->IsActiveAndEnabled() && text->GetColor().a > kVisibleAlpha) {
                if (std::string flat = Flatten(text->GetText()); !flat.empty()) {
                    texts.push_back({node.object, std::move(flat)});
                }
            }
            auto* control = buttons != nullptr ? node.object->GetComponent<engine::Selectable>() : nullptr;
            if (control == nullptr || !control->IsActiveAndEnabled() ||
                dynamic_cast<engine::IPointerClickHandler*>(control) == nullptr) {
                return;
            }
            SeenButton seen;
            seen.control = control;
            seen.name = node.object->Name();
            seen.interactable = control->IsInteractable();
            seen.centre = shown.Center();
            engine::GameObject* hit = engine::UiRaycaster::Raycast(seen.centre).object;
            seen.reachable = engine::ui_events::HandlerObject<engine::IPointerClickHandler>(hit) == node.object;
            buttons->push_back(std::move(seen));
        });
    }
}

}  // namespace

std::string SeenButton::Label() const {
    std::string label;
    for (const std::string& text : texts) {
        label += (label.empty() ? "" : " ") + text;
    }
    return label;
}

bool SeenButton::Matches(std::string_view label) const {
    const std::string wanted = LowerCaseLabel(Flatten(label));
    return wanted == LowerCaseLabel(Label()) || wanted == LowerCaseLabel(name) ||
           std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return wanted == LowerCaseLabel(text); });
}

std::vector<SeenButton> UiSurvey::Buttons() {
    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons;
    Survey(texts, &buttons);
    // A text belongs to the innermost button around it, as a press on it would.
    for (const SeenText& text : texts) {
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            if (engine::Selectable* control = it->control.Get();
                control != nullptr && Inside(text.object, control->Owner())) {
                it->texts.push_back(text.text);
                break;
            }
        }
    }
    return buttons;
}

bool UiSurvey::ShowsText(std::string_view needle) {
    std::vector<SeenText> texts;
    Survey(texts, nullptr);
    const std::string wanted = LowerCaseLabel(Flatten(needle));
    return std::any_of(texts.begin(), texts.end(), [&](const SeenText& text) {
        return LowerCaseLabel(text.text).find(wanted) != std::string::npos;
    });
}

}  // namespace game
