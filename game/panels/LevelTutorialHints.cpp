#include "game/panels/LevelTutorialHints.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/TopCanvas.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"
#include "game/panels/TutorialHint.h"
#include "game/panels/level/PanelKit.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

}  // namespace

LevelTutorialHints* LevelTutorialHints::Build(engine::GameObject& controls) {
    auto* hints = controls.AddComponent<LevelTutorialHints>();
    // Beside the left fire button and the scope button, clear of the crosshair and of the gun in hand.
    hints->TutorialPanelShoot =
        TutorialHint::Add(controls, "TutorialPanelShoot", {0.0f, 0.0f}, {325.0f, 300.0f}, TutorialHint::Side::Right,
                          Caption(TextId::TutorialShootHint), {440.0f, 96.0f});
    hints->TutorialPanelScope =
        TutorialHint::Add(controls, "TutorialPanelScope", {1.0f, 0.0f}, {-300.0f, 480.0f}, TutorialHint::Side::Left,
                          Caption(TextId::TutorialScopeHint), {420.0f, 96.0f});
    // Under the timer and the gun's name, clear of the score bar and the level's title in the middle.
    engine::GameObject* top = ui::AddPlaced(controls, "TutorialTop", {1.0f, 1.0f}, {-190.0f, -260.0f}, {340.0f, 92.0f});
    engine::Button* skip = panel::AddButton(*top, "TutorialSkipBtn", {}, {340.0f, 92.0f}, panel::Tone::Back,
                                            Caption(TextId::TutorialSkip));
    skip->onClick.Add(hints, &LevelTutorialHints::SkipTutorialButton);
    hints->TutorialSkipBtn = top;
    top->SetActive(false);
    return hints;
}

void LevelTutorialHints::SkipTutorialButton() {
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        level->SkipTutorialButton();
    }
}

void LevelTutorialHints::Update() {
    const LevelManager* level = InstanceOf<LevelManager>();
    // Only in live play: not over the instructions, the pause or the end of the level.
    const bool lesson = level != nullptr && TopCanvas::LevelIndex == 1 && MainMenuAutonomousStatics::TutorialRound &&
                        LevelControl::TimerStart && !LevelControl::isLevelComplete;
    if (lesson && GunMechanics::isScoped) {
        scopeUsed_ = true;
    }
    const bool firstTarget = lesson && level->tutorialGroupID == 0;
    SetActive(TutorialSkipBtn, lesson);
    SetActive(TutorialPanelShoot, firstTarget);
    SetActive(TutorialPanelScope, lesson && !firstTarget && !scopeUsed_);
}

}  // namespace game
