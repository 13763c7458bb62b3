/*
 * Builds the rate-us card in code and wires it to the script that reacts to it. Each star carries
 * a small component holding its own number, which passes that number to the script when pressed.
 * LATER goes out through the menu's control caller, while RATE goes to the script, which needs its
 * button and star pointers filled in here.
 */
#include "game/menu/RateUsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/core/ValueButton.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/RateUsPanelScript.h"

namespace game {

namespace {

constexpr int kStars = 5;
// The gap is measured from centre to centre, so stars 130 wide stand 30 apart.
constexpr float kStarSize = 130.0f;
constexpr float kStarGap = 160.0f;

}  // namespace

void BuildRateUsPanel(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(root, {1000.0f, 640.0f});
    auto* script = root.AddComponent<RateUsPanelScript>();
    panel::AddTitle(*card, Caption(TextId::RateTitle), {0.0f, 220.0f}, 900.0f, 80.0f);
    panel::AddLabel(*card, "Message", Caption(TextId::RateMessage), {0.0f, 120.0f}, {880.0f, 70.0f}, 38.0f,
                    panel::kText, false);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the card: with five stars the middle index is 2, so x runs -320,
        // -160, 0, 160, 320.
        const float x = kStarGap * (static_cast<float>(i) - 0.5f * static_cast<float>(kStars - 1));
        engine::GameObject* star =
            ui::AddPlaced(*card, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {x, -10.0f}, {kStarSize, kStarSize});
        // Pushed from left to right, because the script lights stars by their index in this list.
        script->stars.push_back(ui::AddImage(*star, engine::Color::White(), "star"));
        auto* rating = star->AddComponent<ValueButton<RateUsPanelScript>>();
        rating->target = script;
        rating->action = &RateUsPanelScript::OnClickStar;
        // Ratings count from 1, since the script takes 0 to mean that no star is picked.
        rating->value = i + 1;
        star->AddComponent<engine::Button>()->onClick.Add(rating, &ValueButton<RateUsPanelScript>::Press);
    }
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackRate, "BtnRateLater", {-220.0f, -210.0f},
                            {360.0f, 108.0f}, panel::Tone::Back, Caption(TextId::RateLater));
    script->RateUsBtn = panel::AddButton(*card, "BtnRate", {220.0f, -210.0f}, {360.0f, 108.0f}, panel::Tone::Go,
                                         Caption(TextId::RateButton));
    script->RateUsBtn->onClick.Add(script, &RateUsPanelScript::OnClickRateUs);
}

}  // namespace game
