/*
 * Brings the game up to a usable menu and acts on it by object name. The constructor loads the
 * data and sets up the scenes; Start and Reopen then load a scene and share one wait for the
 * menu's own set-up. Control dereferences the live menu unchecked, so call it only after one of
 * them has returned true.
 */
#include "MenuHarness.h"

#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/input/Input.h"
#include "game/catalogue/GameData.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
#include "game/scenes/GameScenes.h"

namespace game {

MenuHarness::MenuHarness() {
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    SetUpGame(harness.Runtime().Scenes());
}

bool MenuHarness::Start() {
    harness.Boot(GetBuildIndex(GameMap::Splash));
    return WaitForMenu();
}

bool MenuHarness::Reopen() {
    engine::LoadScene(GetBuildIndex(GameMap::MainMenu));
    // Lets the scene change happen first; otherwise the wait could be satisfied by the old menu,
    // whose initSetupDone is already true.
    harness.Frame();
    return WaitForMenu();
}

bool MenuHarness::WaitForMenu() {
    return harness.RunUntil(
        [] {
            const MainMenuControl* control = InstanceOf<MainMenuControl>();
            return control != nullptr && control->initSetupDone;
        },
        15.0);
}

MainMenuControl& MenuHarness::Control() { return *InstanceOf<MainMenuControl>(); }

bool MenuHarness::Shown(const std::string& name) const {
    const engine::GameObject* object = harness.Find(name);
    // A missing object counts as not shown, just like a hidden one.
    return object != nullptr && object->ActiveInHierarchy();
}

bool MenuHarness::Press(const std::string& panel, const std::string& button) {
    return harness.PressWhenReady(harness.Find(panel), button, 5.0);
}

void MenuHarness::PressBackKey() {
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Escape, true);
    harness.Frame();
    // The release gets its own frame, so the next call is a new press.
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Escape, false);
    harness.Frame();
}

}  // namespace game
