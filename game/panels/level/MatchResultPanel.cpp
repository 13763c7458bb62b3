/*
 * Builds the end panel of a match, with one layout for a win and a loss that differ only in
 * heading and colour. BuildMatchResult creates the texts and images, then passes them to two
 * components: MatchBoard, which fills in names, avatars and totals when it is enabled, and
 * MultiPlayerMatchScore, which receives the reward text, the timer and the two match buttons. The
 * texts therefore start out empty or at zero.
 */
#include "game/panels/level/MatchResultPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/match/MultiPlayerMatchScore.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/MatchBoard.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/StackLayout.h"

namespace game {

namespace {

using engine::Color;

// Carries the widgets of one player's box from AddSide to the MatchBoard fields. It owns nothing;
// the nodes belong to the board.
struct Side {
    engine::Text* name;
    engine::Text* total;
    engine::Image* avatar;
};

Side AddSide(engine::GameObject& board, const char* name, float x, Color accent) {
    engine::GameObject* side = ui::AddPlaced(board, name, {0.5f, 0.5f}, {x, 0.0f}, {360.0f, 220.0f});
    panel::FillRounded(*side, panel::kInset, 22.0f);
    engine::Text* title = panel::AddLabel(*side, "Name", "", {0.0f, 60.0f}, {330.0f, 50.0f}, 36.0f, accent);
    // Names vary in length, so the text shrinks from 36 down to 20 to stay inside its 330 wide
    // box.
    title->SetBestFit(true, 20.0f, 36.0f);
    engine::Text* total = panel::AddLabel(*side, "Total", "0", {0.0f, -30.0f}, {330.0f, 100.0f}, 86.0f, panel::kText);
    // The face sits on the box's top edge, above the name.
    engine::Image* avatar = panel::AddIcon(*side, "Avatar", "avatar_1", {0.0f, 130.0f}, 96.0f);
    return {title, total, avatar};
}

void BuildMatchResult(engine::GameObject& root, const std::string& heading, Color headingColor) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.6f);
    engine::GameObject* card = panel::AddMainCard(root, {1120.0f, 760.0f});
    panel::AddTitle(*card, heading, {0.0f, 290.0f}, 1000.0f, 88.0f, headingColor);

    engine::GameObject* board = ui::AddPlaced(*card, "Board", {0.5f, 0.5f}, {0.0f, 50.0f}, {900.0f, 240.0f});
    auto* scores = board->AddComponent<MatchBoard>();
    // Boxes 360 wide at -230 and 230 end at -50 and 50, which leaves exactly the 100 units the
    // versus label takes.
    const Side player = AddSide(*board, "Player", -230.0f, Color::FromBytes(90, 200, 255));
    const Side rival = AddSide(*board, "Rival", 230.0f, Color::FromBytes(255, 120, 110));
    panel::AddLabel(*board, "Versus", Caption(TextId::Versus), {}, {100.0f, 80.0f}, 54.0f, panel::kTitle);
    // The board reads these pointers each time it is enabled, and one left unset is silently
    // skipped, so a new widget must be wired here as well as created.
    scores->playerName = player.name;
    scores->playerTotal = player.total;
    scores->rivalName = rival.name;
    scores->rivalTotal = rival.total;
    scores->playerAvatar = player.avatar;
    scores->rivalAvatar = rival.avatar;

    engine::GameObject* buttons = ui::AddPlaced(*card, "Buttons", {0.5f, 0.5f}, {0.0f, -250.0f}, {1040.0f, 112.0f});
    // The buttons get no position of their own because the stack sets them side by side. With all
    // three showing they need 280 + 340 + 340 and two gaps of 24, or 1008 of the row's 1040 units.
    auto* stack = buttons->AddComponent<StackLayout>();
    stack->vertical = false;
    stack->spacing = 24.0f;
    panel::AddButton(*buttons, "BtnHome", {}, {280.0f, 112.0f}, panel::Tone::Back, Caption(TextId::Home), "home")
        ->onClick.Add(caller, &LevelManagerCaller::GoHome);
    engine::Button* newMatch = panel::AddButton(*buttons, "BtnNewMatch", {}, {340.0f, 112.0f}, panel::Tone::Neutral,
                                                Caption(TextId::MatchNew), "crosshair");
    newMatch->onClick.Add(caller, &LevelManagerCaller::NewMatchMultiPlayer);
    engine::Button* rematch = panel::AddButton(*buttons, "BtnRematch", {}, {340.0f, 112.0f}, panel::Tone::Go,
                                               Caption(TextId::MatchRematch), "retry");
    rematch->onClick.Add(caller, &LevelManagerCaller::ReMatchMP);

    auto* result = root.AddComponent<MultiPlayerMatchScore>();
    result->WinnerRewardAmount =
        panel::AddLabel(*card, "WinnerRewardAmount", "", {0.0f, -110.0f}, {900.0f, 60.0f}, 40.0f, panel::kTitle);
    // Lets the reward text carry markup when it is filled in.
    result->WinnerRewardAmount->SetRichText(true);
    result->TimerText = panel::AddLabel(*card, "RematchTimer", "", {200.0f, -175.0f}, {200.0f, 40.0f}, 30.0f);
    // The button's whole object is handed over rather than its Button component, so that switching
    // it takes the drawing and label along.
    result->RevengeBtn = &rematch->Owner();
    // Only the rematch is offered at first; a new match once its time is up.
    result->NewMatchBtn = &newMatch->Owner();
    result->NewMatchBtn->SetActive(false);
}

}  // namespace

// Any change to BuildMatchResult shows on both the lost and the won panel.
void BuildMatchFailPanel(engine::GameObject& root) {
    BuildMatchResult(root, Caption(TextId::MatchLost), panel::kDanger);
}

void BuildMatchCompletePanel(engine::GameObject& root) {
    BuildMatchResult(root, Caption(TextId::MatchWon), panel::kTitle);
}

}  // namespace game
