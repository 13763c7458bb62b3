/*
 * Builds the matches panel: a root with a MatchesView, a difficulties node holding the card and
 * its tiles, the coins notice, the rival search and the avatar panel. Each tile is made from one
 * table row, and its button carries the row's index to the bus. The fee and prize labels start
 * empty, because MatchesView::OnEnable writes them. The view's pointers are filled in here and
 * must be set before OnEnable runs, since it uses them unchecked.
 */
#include "game/menu/MatchesPanel.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/AvatarPanel.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MatchesView.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/RivalSearchPanel.h"

namespace game {

namespace {

// The button field names the button object and, with "Tile" in front, the tile around it, as in
// TileMatchEasy.
struct Difficulty {
    const char* button;
    TextId name;
    TextId about;
    const char* icon;
};

// A row's index is the difficulty number that MatchDifficulty receives and
// MainMenuControl::MatchFee prices, so swapping rows would put a name over another difficulty's
// fee. A row too many does not compile, but a missing one would be filled with null pointers.
constexpr std::array<Difficulty, MatchesView::kDifficulties> kDifficulties{{
    {"MatchEasy", TextId::MatchEasy, TextId::MatchEasyAbout, "badge_1"},
    {"MatchMedium", TextId::MatchMedium, TextId::MatchMediumAbout, "badge_2"},
    {"MatchHard", TextId::MatchHard, TextId::MatchHardAbout, "badge_3"},
    {"MatchExpert", TextId::MatchExpert, TextId::MatchExpertAbout, "crosshair"},
}};

constexpr float kTileWidth = 350.0f;
constexpr float kTileGap = 28.0f;

void AddDifficultyTile(engine::GameObject& card, MainMenuControlCaller* caller, MatchesView& view, int difficulty) {
    const Difficulty& entry = kDifficulties[static_cast<std::size_t>(difficulty)];
    // Tiles stand 378 apart centre to centre, so indices 0 to 3 land at -567, -189, 189 and 567.
    // The 1.5 is half of the last index and has to change with the number of difficulties.
    const float x = (static_cast<float>(difficulty) - 1.5f) * (kTileWidth + kTileGap);
    engine::GameObject* tile =
        panel::AddCard(card, std::string("Tile") + entry.button, {x, -10.0f}, {kTileWidth, 470.0f}, panel::kInset);
    panel::AddIcon(*tile, "Icon", entry.icon, {0.0f, 160.0f}, 110.0f);
    panel::AddLabel(*tile, "About", Caption(entry.about), {0.0f, 55.0f}, {310.0f, 80.0f}, 28.0f, panel::kMuted, false)
        ->SetWrap(true);
    engine::Text* fee = panel::AddLabel(*tile, "Fee", "", {0.0f, -30.0f}, {320.0f, 50.0f}, 34.0f, panel::kText);
    fee->SetRichText(true);
    engine::Text* prize = panel::AddLabel(*tile, "Prize", "", {0.0f, -85.0f}, {320.0f, 56.0f}, 40.0f, panel::kTitle);
    prize->SetRichText(true);
    menupanel::AddValueButton(*tile, caller, &MainMenuControlCaller::MatchDifficulty, difficulty, entry.button,
                              {0.0f, -170.0f}, {300.0f, 100.0f}, panel::Tone::Go, Caption(entry.name));
    // The view finds these labels by the same index it passes to MatchFee.
    view.feeTexts[static_cast<std::size_t>(difficulty)] = fee;
    view.prizeTexts[static_cast<std::size_t>(difficulty)] = prize;
}

// SetUpRoot is used here for the stretch and the pop-in; the bus it returns is not needed, as OK
// calls the view directly. The message stays empty until ShowNotEnoughCoins fills in the fee.
void BuildNotEnoughCoins(engine::GameObject& root, MatchesView& view) {
    engine::GameObject* notice = ui::AddNode(root, "MatchNotEnoughCoins");
    menupanel::SetUpRoot(*notice);
    panel::AddBackdrop(*notice, 0.6f);
    engine::GameObject* card = panel::AddMainCard(*notice, {900.0f, 560.0f});
    panel::AddIcon(*card, "Icon", "coin", {0.0f, 180.0f}, 110.0f);
    panel::AddTitle(*card, Caption(TextId::NoCoinsTitle), {0.0f, 70.0f}, 800.0f, 70.0f);
    view.notEnoughCoinsText =
        panel::AddLabel(*card, "Message", "", {0.0f, -50.0f}, {780.0f, 130.0f}, 36.0f, panel::kText, false);
    view.notEnoughCoinsText->SetWrap(true);
    view.notEnoughCoinsText->SetRichText(true);
    panel::AddButton(*card, "BtnNoticeOk", {0.0f, -195.0f}, {360.0f, 104.0f}, panel::Tone::Neutral,
                     Caption(TextId::NoCoinsOk))
        ->onClick.Add(&view, &MatchesView::CloseNotice);
    view.notEnoughCoins = notice;
}

}  // namespace

engine::GameObject* BuildMatchesPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "MultiPlayerMatches");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    auto* view = root->AddComponent<MatchesView>();
    control.matchesView = view;

    engine::GameObject* difficulties = ui::AddStretched(*root, "MatchDifficulties");
    panel::AddBackdrop(*difficulties, 0.7f);
    engine::GameObject* card = menupanel::AddPanelCard(*root, caller, Caption(TextId::MenuMatchTitle),
                                                       &MainMenuControlCaller::CloseMultiPlayerMatches);
    // Moved under the difficulties node so that FindRival, which switches that node off, hides the
    // title, the tiles and BACK together with the backdrop.
    card->SetParent(difficulties);
    panel::AddLabel(*card, "Message", Caption(TextId::MenuMatchMessage), {0.0f, 250.0f}, {1400.0f, 50.0f}, 34.0f,
                    panel::kText, false);
    for (int difficulty = 0; difficulty < MatchesView::kDifficulties; ++difficulty) {
        AddDifficultyTile(*card, caller, *view, difficulty);
    }
    view->difficulties = difficulties;

    BuildNotEnoughCoins(*root, *view);
    view->aiPlayerFinding = BuildRivalSearchPanel(*root);
    view->selectPlayerAvatar = BuildAvatarPanel(*root);
    return root;
}

}  // namespace game
