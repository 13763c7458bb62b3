/*
 * Builds the avatar panel in code and returns it hidden. The left side holds a large preview and
 * the confirm button, the right side the name field and a grid of avatars. The PlayerAvatarMP
 * component on the root is created before the card's contents, because the builders store the name
 * field and the avatar frames in it and the buttons call back into it.
 */
#include "game/menu/AvatarPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/art/AvatarSprites.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/AvatarButton.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/PlayerAvatarMP.h"
#include "game/panels/level/ButtonFeel.h"

namespace game {

namespace {

constexpr int kColumns = 4;
constexpr float kAvatarSize = 170.0f;
constexpr float kAvatarGap = 22.0f;
// Centre of the card's right-hand side; the name field, both hints and the grid are lined up on
// it.
constexpr float kGridX = 250.0f;
constexpr float kGridTop = -20.0f;

void AddNameField(engine::GameObject& card, PlayerAvatarMP& panel) {
    panel::AddLabel(card, "NameHint", Caption(TextId::AvatarNameHint), {kGridX, 260.0f}, {780.0f, 44.0f}, 28.0f,
                    panel::kMuted, false);
    engine::GameObject* box = panel::AddCard(card, "NameField", {kGridX, 185.0f}, {760.0f, 96.0f}, panel::kInset);
    engine::Text* text = ui::AddText(*ui::AddStretched(*box, "Text", 24.0f), "", 46.0f, panel::kText,
                                     engine::TextAnchor::MiddleLeft, true);
    auto* field = box->AddComponent<engine::InputField>();
    field->SetTextComponent(text);
    // The limit comes from PlayerAvatarMP, so the field and the code that keeps the name share one
    // figure.
    field->SetCharacterLimit(PlayerAvatarMP::kNameLimit);
    panel.playerName = field;
}

void AddAvatarChoice(engine::GameObject& card, PlayerAvatarMP& panel, int avatar) {
    const int column = avatar % kColumns;
    const int row = avatar / kColumns;
    // Half of the three steps between four columns is 1.5, which centres the grid on kGridX. A
    // step is 170 + 22 = 192, so avatar 5 is in column 1, row 1, at x 250 - 96 = 154 and y -20 -
    // 192 = -212. A third row would reach down to -489, past the card's lower edge at -430.
    const engine::Vector2 position{kGridX + (static_cast<float>(column) - 1.5f) * (kAvatarSize + kAvatarGap),
                                   kGridTop - static_cast<float>(row) * (kAvatarSize + kAvatarGap)};
    engine::GameObject* node =
        ui::AddPlaced(card, "Avatar" + std::to_string(avatar + 1), {0.5f, 0.5f}, position, {kAvatarSize, kAvatarSize});
    // The whole square takes the press; the lit ring shows the choice.
    ui::AddImage(*node, engine::Color::Clear());
    engine::Image* frame = ui::AddImage(*ui::AddStretched(*node, "Frame"), panel::kInset, "disc");
    frame->SetRaycastTarget(false);
    panel::AddIcon(*node, "Face", AvatarSprite(avatar), {0.0f, 0.0f}, kAvatarSize - 26.0f);
    node->AddComponent<engine::Button>();
    node->AddComponent<ButtonFeel>()->group = panel::AddGroup(*node);
    // Added after the Button, which AvatarButton looks up on its own object when it is enabled.
    auto* choice = node->AddComponent<AvatarButton>();
    choice->panel = &panel;
    choice->picIndex = avatar;
    // Frames are appended in avatar order, so a frame's place in the list equals its button's
    // picIndex.
    panel.avatarFrames.push_back(frame);
}

}  // namespace

engine::GameObject* BuildAvatarPanel(engine::GameObject& parent) {
    engine::GameObject* root = ui::AddNode(parent, "PlayerAvatarPanel");
    menupanel::SetUpRoot(*root);
    panel::AddBackdrop(*root, 0.85f);
    auto* panel = root->AddComponent<PlayerAvatarMP>();
    engine::GameObject* card = panel::AddMainCard(*root, {1560.0f, 860.0f}, {0.0f, -40.0f});
    panel::AddTitle(*card, Caption(TextId::AvatarTitle), {0.0f, 350.0f}, 1200.0f, 80.0f);

    engine::GameObject* preview = panel::AddCard(*card, "Preview", {-520.0f, 60.0f}, {400.0f, 400.0f}, panel::kInset);
    panel->playerAvatar = panel::AddIcon(*preview, "Face", AvatarSprite(0), {0.0f, 0.0f}, 340.0f);
    AddNameField(*card, *panel);
    panel::AddLabel(*card, "PickHint", Caption(TextId::AvatarPick), {kGridX, 100.0f}, {780.0f, 44.0f}, 30.0f,
                    panel::kText);
    for (int avatar = 0; avatar < AvatarCount(); ++avatar) {
        AddAvatarChoice(*card, *panel, avatar);
    }
    panel::AddButton(*card, "AvatarConfirm", {-520.0f, -300.0f}, {400.0f, 110.0f}, panel::Tone::Go,
                     Caption(TextId::AvatarConfirm))
        ->onClick.Add(panel, &PlayerAvatarMP::SavePlayerNameAndAvatar);
    root->SetActive(false);
    return root;
}

}  // namespace game
