/*
 * Builds the hidden versus screen: the player on the left, the rival on the right and the pot
 * below. It creates the AiAvatarSelect early and fills its pointers as each part is made, then
 * returns it so that the caller can run the search. Names and the pot amount are left blank here.
 */
#include "game/menu/RivalSearchPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/AvatarSprites.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/AiAvatarSelect.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

namespace {

constexpr float kSideX = 420.0f;
constexpr engine::Color kPlayerTint{0.3f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color kRivalTint{1.0f, 0.45f, 0.35f, 1.0f};

// Returns the face and gives the name label back through `label`, because the search changes both.
// Avatar 0 stands in until a face is chosen.
engine::Image* AddSide(engine::GameObject& card, const char* name, float x, engine::Color tint, engine::Text** label) {
    engine::GameObject* frame = panel::AddCard(card, name, {x, 50.0f}, {340.0f, 340.0f}, panel::kInset, tint);
    engine::Image* face = panel::AddIcon(*frame, "Face", AvatarSprite(0), {0.0f, 0.0f}, 290.0f);
    *label = panel::AddLabel(card, std::string(name) + "Name", "", {x, -165.0f}, {520.0f, 64.0f}, 46.0f, tint);
    return face;
}

}  // namespace

AiAvatarSelect* BuildRivalSearchPanel(engine::GameObject& parent) {
    engine::GameObject* root = ui::AddNode(parent, "RivalSearch");
    menupanel::SetUpRoot(*root);
    panel::AddBackdrop(*root, 0.85f);
    auto* search = root->AddComponent<AiAvatarSelect>();
    engine::GameObject* card = panel::AddMainCard(*root, {1400.0f, 780.0f}, {0.0f, -40.0f});
    search->title = panel::AddTitle(*card, Caption(TextId::RivalSearching), {0.0f, 310.0f}, 1200.0f, 80.0f);
    // The frames span 250 to 590 on either side of the centre, which leaves 100 clear on each side
    // of the 300-wide versus title.
    search->playerAvatar = AddSide(*card, "Player", -kSideX, kPlayerTint, &search->defaultnameOfPlayer);
    search->AiPlayerPic = AddSide(*card, "Rival", kSideX, kRivalTint, &search->nameOfAI);
    panel::AddTitle(*card, Caption(TextId::MatchVersus), {0.0f, 50.0f}, 300.0f, 110.0f);

    engine::GameObject* pot = panel::AddCard(*card, "Pot", {0.0f, -285.0f}, {620.0f, 110.0f}, panel::kInset);
    search->rewardAmountText =
        panel::AddLabel(*pot, "Amount", "", {0.0f, 0.0f}, {600.0f, 100.0f}, 60.0f, panel::kTitle);
    search->rewardAmountText->SetRichText(true);
    // Coins that spill out beside the pot once the rival is found.
    search->CoinsContribution = ui::AddStretched(*card, "CoinsContribution");
    // The pot ends at 310 from the centre and the nearest coins begin at 335, so they lie beside
    // it without covering it.
    for (const engine::Vector2 at : {engine::Vector2{-370.0f, -300.0f}, engine::Vector2{-430.0f, -255.0f},
                                     engine::Vector2{370.0f, -300.0f}, engine::Vector2{430.0f, -255.0f}}) {
        panel::AddIcon(*search->CoinsContribution, "Coin", "coin", at, 70.0f);
    }
    search->audioSourceMP = engine::GameObject::Create("SearchSound", root)->AddComponent<engine::AudioSource>();
    // Without this the sound could start by itself as soon as the panel is shown.
    search->audioSourceMP->playOnAwake = false;
    // Hidden last, once every part the search refers to exists.
    root->SetActive(false);
    return search;
}

}  // namespace game
