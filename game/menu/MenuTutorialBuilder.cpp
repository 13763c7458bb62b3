/*
 * Adds the guided first run to menu panels that already stand: it looks up each panel's "Card" and
 * the named controls on it, puts canvas groups and hints there, and leaves the pointers in
 * MainMenuControl and the tutorial component. The panels must therefore be built and assigned to
 * the control before this runs. A panel that is null or has no card is passed over, and its fields
 * in the control stay as they were.
 */
#include "game/menu/MenuTutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/catalogue/GameTexts.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuTutorial.h"
#include "game/panels/TutorialHint.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

using Side = TutorialHint::Side;

// The one group of an object: a panel part may have one already (the gun card fades for the gun viewer), and only
// the first is drawn with.
engine::CanvasGroup* GroupOn(engine::GameObject* object) {
    // A null object gives a null group, so the result of a name lookup can be passed straight in
    // and a control that was not found leaves its field null.
    return object != nullptr ? panel::AddGroup(*object) : nullptr;
}

// Null in, null out: the blocks below test only the card and so cover a panel that was never set
// as well.
engine::GameObject* CardOf(engine::GameObject* panel) { return panel != nullptr ? panel->Find("Card") : nullptr; }

}  // namespace

void BuildMenuTutorial(engine::GameObject& canvas, engine::GameObject& brain, MainMenuControl& control) {
    auto* tutorial = brain.AddComponent<MainMenuTutorial>();
    // In the middle of the top bar, between its buttons, and outside the bar's group, which the tutorial dims.
    engine::Button* skip = panel::AddButton(canvas, "BtnSkipTutorial", {0.0f, 475.0f}, {340.0f, 92.0f},
                                            panel::Tone::Back, Caption(TextId::TutorialSkip));
    // The component is added first because the press needs it as its target.
    skip->onClick.Add(tutorial, &MainMenuTutorial::SkipTutorialButton);
    skip->Owner().SetActive(false);
    // The tutorial gets the button's whole object, so one SetActive shows or hides frame and
    // caption together.
    tutorial->skipTutorial = &skip->Owner();
    tutorial->TopIconBar_CanvasGroup = GroupOn(control.TopIconBar);

    if (engine::GameObject* card = CardOf(control.MainMenu)) {
        // The card and its button get separate groups, so the card can be dimmed while the button
        // keeps its own state. The lookup depends on the name "BtnPlay" given by the panel's
        // builder.
        control.MainMenu_CanvasGroup = GroupOn(card);
        control.PlayBtn_CanvasGroup = GroupOn(card->Find("BtnPlay"));
        control.PlayButtonTutorial =
            TutorialHint::Add(*card, "PlayButtonTutorial", {0.5f, 0.5f}, {285.0f, -10.0f}, Side::Right,
                              Caption(TextId::TutorialPlayHint), {190.0f, 100.0f});
    }
    if (engine::GameObject* card = CardOf(control.GunSelection)) {
        control.GunSelection_CanvasGroup = GroupOn(card);
        control.SelectGunBtn_CanvasGroup = GroupOn(card->Find("BtnSelectGun"));
        control.GunNextBtn_CanvasGroup = GroupOn(card->Find("BtnNext"));
        // Beside SELECT, where the buy button stands for a gun not owned, and between SELECT and NEXT.
        control.GunSelectTutorial = TutorialHint::Add(*card, "GunSelectTutorial", {0.5f, 0.5f}, {-175.0f, -330.0f},
                                                      Side::Left, Caption(TextId::TutorialGunHint), {190.0f, 90.0f});
        // Both hints of this card share the height -330 and differ in x, -175 against 415, so each
        // stands by its own button.
        control.GunNextTutorial = TutorialHint::Add(*card, "GunNextTutorial", {0.5f, 0.5f}, {415.0f, -330.0f},
                                                    Side::Left, Caption(TextId::TutorialNextHint), {165.0f, 76.0f});
        // Looked up from the panel itself, not from its card as SELECT and NEXT are.
        control.WeaponsToggle_CanvasGroup = GroupOn(control.GunSelection->Find("BtnWeaponsView"));
    }
    if (engine::GameObject* card = CardOf(control.ModeSelection)) {
        control.ModeSelection_CanvasGroup = GroupOn(card);
        control.ClassicMode_CanvasGroup = GroupOn(card->Find("ModeC"));
        control.ModeCursorTutorial =
            TutorialHint::Add(*card, "ModeCursorTutorial", {0.5f, 0.5f}, {-490.0f, 215.0f}, Side::Above,
                              Caption(TextId::TutorialModeHint), {320.0f, 76.0f}, -60.0f);
    }
    // The row is required along with the card because the hint is handed to it below; without a
    // row no hint is built.
    if (engine::GameObject* card = CardOf(control.LevelSelection); card != nullptr && control.levelRow != nullptr) {
        control.Level1Tutorial = TutorialHint::Add(*card, "Level1Tutorial", {0.5f, 0.5f}, {}, Side::Below,
                                                   Caption(TextId::TutorialLevelHint), {360.0f, 64.0f}, -110.0f);
        // The control keeps the hint's object, to show and hide it, while the row gets the
        // TutorialHint component on that same object.
        control.levelRow->levelOneHint = control.Level1Tutorial->GetComponent<TutorialHint>();
    }
}

}  // namespace game
