/*
 * Assembles the parts the menu's panels share: a root with its pop-in and bus, buttons wired to
 * that bus, and a titled card with a BACK button. SetUpRoot comes first, because the caller it
 * returns is what the button functions take. The bus pointer is stored in the button wiring, so it
 * has to outlive the buttons.
 */
#include "game/menu/MenuPanelKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuEffects.h"
#include "game/panels/level/PanelPopIn.h"

namespace game::menupanel {

// The pop-in is handed the root's CanvasGroup here, so the root should not be set up twice.
MainMenuControlCaller* SetUpRoot(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    auto* popIn = root.AddComponent<PanelPopIn>();
    popIn->group = root.AddComponent<engine::CanvasGroup>();
    return root.AddComponent<MainMenuControlCaller>();
}

engine::Button* AddBusButton(engine::GameObject& parent, MainMenuControlCaller* caller, Action action, std::string name,
                             engine::Vector2 position, engine::Vector2 size, panel::Tone tone, std::string label,
                             std::string_view icon) {
    engine::Button* button = panel::AddButton(parent, std::move(name), position, size, tone, std::move(label), icon);
    button->onClick.Add(caller, action);
    return button;
}

// An Action takes no argument, so the value travels in a BusButton on the button's object,
// together with the bus and the method to call. No click listener is added here.
engine::Button* AddValueButton(engine::GameObject& parent, MainMenuControlCaller* caller, BusButton::Action action,
                               int value, std::string name, engine::Vector2 position, engine::Vector2 size,
                               panel::Tone tone, std::string label, std::string_view icon) {
    engine::Button* button = panel::AddButton(parent, std::move(name), position, size, tone, std::move(label), icon);
    auto* bus = button->Owner().AddComponent<BusButton>();
    bus->caller = caller;
    bus->action = action;
    bus->value = value;
    return button;
}

engine::GameObject* AddPanelCard(engine::GameObject& root, MainMenuControlCaller* caller, std::string title,
                                 Action back, engine::Text** titleText) {
    engine::GameObject* card = panel::AddMainCard(root, {1600.0f, 820.0f}, {0.0f, -60.0f});
    engine::Text* face = panel::AddTitle(*card, std::move(title), {0.0f, 320.0f}, 1200.0f, 80.0f);
    menueffects::ShadeTitle(*face);
    if (titleText != nullptr) {
        *titleText = face;
    }
    // BACK mirrors the forward button: negating x turns (590, -330) into (-590, -330), so the two
    // stay level if the constant moves.
    AddBusButton(*card, caller, back, "BtnBack", {-kCardForwardPosition.x, kCardForwardPosition.y}, kCardButtonSize,
                 panel::Tone::Back, Caption(TextId::MenuBack));
    return card;
}

// Looks only at the card's direct children named Face and recolours the images found within them,
// so other children keep their colours. The fill replaces the old colour, opacity included.
void TintCardFace(engine::GameObject& card, engine::Color fill) {
    for (int index = 0; index < card.ChildCount(); ++index) {
        engine::GameObject* face = card.GetChild(index);
        if (face->Name() != "Face") {
            continue;
        }
        for (auto* image : face->GetComponentsInChildren<engine::Image>()) {
            image->SetColor(fill);
        }
    }
}

}  // namespace game::menupanel
