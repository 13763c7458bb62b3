#include "game/menu/ExitPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/panels/ads/InHouseSlides.h"

namespace game {

void BuildExitPanel(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.7f);
    // The slides of the makers' other games go under the card, which rises to make room for them.
    const bool promoting = HasInHouseSlides();
    engine::GameObject* card = panel::AddMainCard(root, {880.0f, 560.0f}, {0.0f, promoting ? 120.0f : 0.0f});
    panel::AddTitle(*card, Caption(TextId::MenuExitTitle), {0.0f, 150.0f}, 760.0f, 96.0f);
    panel::AddLabel(*card, "Message", Caption(TextId::MenuExitMessage), {0.0f, 10.0f}, {760.0f, 130.0f}, 38.0f,
                    panel::kText, false)
        ->SetWrap(true);
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::CancelExit, "BtnStay", {-200.0f, -170.0f},
                            {340.0f, 108.0f}, panel::Tone::Go, Caption(TextId::MenuExitNo));
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::GameExit, "BtnQuit", {200.0f, -170.0f},
                            {340.0f, 108.0f}, panel::Tone::Back, Caption(TextId::MenuExitYes));
    if (promoting) {
        // Above the banner strip at the bottom's middle.
        AddInHouseSlides(root, {0.0f, -330.0f}, {880.0f, 190.0f});
    }
}

}  // namespace game
