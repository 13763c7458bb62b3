/*
 * Lays out the six mode buttons in two rows of three and gives each a lock veil and a note line.
 * The loop index ties everything together: it is the GameMode value, the place in the look table,
 * the entry in the view and the value sent with the press, so these must keep one order. Notes
 * start empty and veils are not set for any progress here; the view's Refresh does both.
 */
#include "game/menu/ModeSelectionPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/GameMode.h"
#include "game/core/UiKit.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/ModeSelectionView.h"

namespace game {

namespace {

constexpr engine::Vector2 kModeButton{440.0f, 150.0f};
// Buttons 440 wide at a pitch of 490 leave 50 between columns; rows 250 apart with buttons 150
// high leave 100, which holds the note line.
constexpr float kColumnPitch = 490.0f;
constexpr float kRowPitch = 250.0f;
constexpr engine::Color kLockVeil{0.02f, 0.03f, 0.06f, 0.55f};

struct ModeLook {
    TextId name;
    const char* icon;
};

// In GameMode order: C, R, B, M, F, I.
constexpr ModeLook kModes[] = {
    {TextId::MenuClassic, "crosshair"}, {TextId::MenuRush, "time"},     {TextId::MenuBonus, "gift"},
    {TextId::MenuMatch, "badge_3"},     {TextId::MenuFloating, "star"}, {TextId::MenuInfinite, "infinity"},
};

}  // namespace

engine::GameObject* BuildModeSelectionPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "ModeSelection");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    engine::GameObject* card = menupanel::AddPanelCard(*root, caller, Caption(TextId::MenuModeTitle),
                                                       &MainMenuControlCaller::CloseModeSelection);
    auto* view = root->AddComponent<ModeSelectionView>();
    for (int index = 0; index < 6; ++index) {
        const ModeLook& look = kModes[index];
        // Columns run left, middle, right: index 4 gives 4 % 3 = 1, so x is 0, and y is 140 - 250
        // = -110 in the lower row.
        const float x = (static_cast<float>(index % 3) - 1.0f) * kColumnPitch;
        const float y = index < 3 ? 140.0f : 140.0f - kRowPitch;
        // The name becomes part of the object names, and the tutorial's builder looks for "ModeC"
        // on this panel's card, so a change here must be made there too.
        const std::string modeName = ToString(static_cast<GameMode>(index));
        ModeSelectionView::Entry& entry = view->entries[static_cast<std::size_t>(index)];
        entry.button =
            menupanel::AddValueButton(*card, caller, &MainMenuControlCaller::SelectMode, index, "Mode" + modeName,
                                      {x, y}, kModeButton, panel::Tone::Neutral, Caption(look.name), look.icon);
        // The veil is a child of the button and the lock icon a child of the veil, so switching
        // the veil's object covers both.
        entry.lock = ui::AddStretched(entry.button->Owner(), "LockVeil");
        panel::FillRounded(*entry.lock, kLockVeil, 22.0f);
        panel::AddIcon(*entry.lock, "Lock", "lock", {kModeButton.x / 2.0f - 36.0f, kModeButton.y / 2.0f - 30.0f},
                       60.0f);
        // Placed on the card rather than in the button, so the veil does not cover the text that
        // tells how to open the mode.
        entry.note = panel::AddLabel(*card, "Note" + modeName, "", {x, y - 105.0f}, {kModeButton.x + 20.0f, 44.0f},
                                     26.0f, panel::kMuted, false);
    }
    control.modeView = view;
    return root;
}

}  // namespace game
