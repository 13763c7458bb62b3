/*
 * Builds the match display and hands its parts to the LevelManager. AddBoard makes the same board
 * for both sides, differing in name, position, tint and the saved avatar key, and returns pointers
 * that BuildMatchHud copies into the manager's fields. The boards hang under the play screen,
 * while the two turn notices hang under the HUD itself. All four roots end up inactive, so whoever
 * runs the match must switch them on and fill in the names and scores.
 */
#include "game/panels/MatchHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/AvatarSprites.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

constexpr Color kBoard{0.05f, 0.06f, 0.08f, 0.78f};
constexpr Color kSlot{0.16f, 0.18f, 0.24f, 1.0f};
constexpr Color kPlayerTint{0.3f, 0.75f, 1.0f, 1.0f};
constexpr Color kRivalTint{1.0f, 0.45f, 0.35f, 1.0f};

// Carries one board's parts from AddBoard to the manager; it is a temporary bundle of pointers to
// objects that live in the scene. The entry slots[i] is the text for round i + 1.
struct Board {
    engine::GameObject* root = nullptr;
    engine::Text* name = nullptr;
    engine::Text* total = nullptr;
    std::vector<engine::Text*> slots;
};

// The face each side chose (the player) or was given by the rival search (the rival), stored in the save.
Board AddBoard(engine::GameObject& parent, const char* name, Vector2 anchor, float x, Color tint,
               std::string_view avatarKey) {
    Board board;
    board.root = ui::AddPlaced(parent, name, anchor, {x, -70.0f}, {480.0f, 110.0f});
    ui::AddImage(*board.root, kBoard);
    // Read once while the board is built, so a choice saved afterwards does not change this
    // picture.
    const int avatar = engine::Preferences::Get().GetInt(avatarKey);
    ui::AddImage(*ui::AddPlaced(*board.root, "Avatar", {0.0f, 1.0f}, {28.0f, -24.0f}, {40.0f, 40.0f}), Color::White(),
                 AvatarSprite(avatar))
        ->SetRaycastTarget(false);
    // Left blank here; the manager keeps the pointer so the name can be set later.
    board.name = ui::AddText(*ui::AddPlaced(*board.root, "Name", {0.0f, 1.0f}, {180.0f, -24.0f}, {250.0f, 36.0f}), "",
                             26.0f, tint, TextAnchor::MiddleLeft, true);
    board.total = ui::AddText(*ui::AddPlaced(*board.root, "Total", {1.0f, 1.0f}, {-60.0f, -24.0f}, {100.0f, 40.0f}),
                              "0", 36.0f, Color::White(), TextAnchor::MiddleRight, true);
    // Positions are slot centres, 91 apart for slots 80 wide, which leaves gaps of 11. With five
    // rounds the centres run from 58 to 422, so the row spans 18 to 462 and keeps equal margins on
    // the 480 wide board. More rounds would need a smaller pitch or a wider board.
    for (int round = 0; round < LevelManager::kMatchRounds; ++round) {
        engine::GameObject* slot = ui::AddPlaced(*board.root, "Round" + std::to_string(round + 1), {0.0f, 0.0f},
                                                 {58.0f + 91.0f * round, 34.0f}, {80.0f, 48.0f});
        ui::AddImage(*slot, kSlot);
        // The dash marks a round without a score yet, distinct from a score of 0.
        board.slots.push_back(
            ui::AddText(*ui::AddStretched(*slot, "Score"), "-", 30.0f, Color::White(), TextAnchor::MiddleCenter, true));
    }
    board.root->SetActive(false);
    return board;
}

}  // namespace

void BuildMatchHud(engine::GameObject& gamePlay, engine::GameObject& hud, LevelManager& manager) {
    // The centres lie 260 either side of the middle and each board is 480 wide, so a gap of 40
    // stays between them.
    const Board player = AddBoard(gamePlay, "PlayerDataMultiPlayer", {0.5f, 1.0f}, -260.0f, kPlayerTint,
                                  PreferenceKeys::pk_PlayerAvatar);
    manager.PlayerDataMultiPlayer = player.root;
    manager.PlayerNameText = player.name;
    manager.PlayerTotalScoreText = player.total;
    manager.MultiPlayerUserScores = player.slots;
    const Board rival =
        AddBoard(gamePlay, "AIDataMultiPlayer", {0.5f, 1.0f}, 260.0f, kRivalTint, PreferenceKeys::pk_OpponentAvatar);
    manager.AIDataMultiPlayer = rival.root;
    manager.AIOpponentName = rival.name;
    manager.AiTotalScoreText = rival.total;
    manager.MultiPlayerAIScores = rival.slots;

    // Outside the play screen, since the player's controls go while the turn passes.
    manager.TurnNotificationPanel =
        ui::AddPlaced(hud, "TurnNotificationPanel", {0.5f, 0.5f}, {0.0f, 120.0f}, {640.0f, 150.0f});
    ui::AddImage(*manager.TurnNotificationPanel, kBoard);
    // The text is kept as well as the panel, so its wording can be changed; the rival's notice
    // below has a fixed caption and hands over just its root.
    manager.TurnNotificationText =
        ui::AddText(*ui::AddStretched(*manager.TurnNotificationPanel, "Text"), Caption(TextId::MatchYourTurn), 64.0f,
                    Color::White(), TextAnchor::MiddleCenter, true);
    manager.TurnNotificationPanel->SetActive(false);

    // Above the bottom banner's strip, which would cut the notice in half.
    manager.RivalTurnNotify = ui::AddPlaced(hud, "RivalTurnNotify", {0.5f, 0.0f}, {0.0f, 200.0f}, {700.0f, 80.0f});
    // The notice is centred 200 above the bottom edge and is 80 high, so it covers the band from
    // 160 to 240.
    ui::AddImage(*manager.RivalTurnNotify, {0.45f, 0.1f, 0.08f, 0.85f});
    ui::AddText(*ui::AddStretched(*manager.RivalTurnNotify, "Text"), Caption(TextId::MatchRivalAiming), 36.0f,
                Color::White(), TextAnchor::MiddleCenter, true);
    manager.RivalTurnNotify->SetActive(false);
}

}  // namespace game
