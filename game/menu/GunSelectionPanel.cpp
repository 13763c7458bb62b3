/*
 * Builds the gun panel's widgets, binds its buttons to the caller's actions and stores pointers to
 * what changes later in a GunSelectionView. BuildGunSelectionPanel creates the root, the card and
 * the view first, since the four Add functions below write into that view. Many labels start empty
 * because GunSelectionView writes them when it shows a gun. AddStage has to run before the full
 * view toggle is bound, as it creates the viewer the toggle calls. The finished view goes to the
 * menu control, which reaches the panel through it.
 */
#include "game/menu/GunSelectionPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/UiKit.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/GunViewer.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuEffects.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

namespace {

using Caller = MainMenuControlCaller;

constexpr engine::Color kStageFill{0.12f, 0.16f, 0.26f, 1.0f};
constexpr engine::Color kBarBack{0.02f, 0.03f, 0.06f, 0.7f};
constexpr engine::Color kBadgeFill{0.85f, 0.2f, 0.2f, 1.0f};
constexpr float kTabY = 225.0f;
constexpr float kPickY = 140.0f;
// The stage spans x from -750 to 10 and y from -197 to 93. The pick row above it ends at 108 (140
// less half of 64), so moving either one eats into a gap of 15.
constexpr engine::Vector2 kStageCentre{-370.0f, -52.0f};
constexpr engine::Vector2 kStageSize{760.0f, 290.0f};
// Centre of the text column right of the stage. Its row labels begin at 380 - 250 - 110 = 20, just
// clear of the stage's edge at 10.
constexpr float kColumnX = 380.0f;
constexpr float kFirstRowY = -45.0f;
constexpr float kRatingRowPitch = 50.0f;
constexpr float kActionY = menupanel::kCardForwardPosition.y;

// Category tabs in GunCategory order.
constexpr TextId kCategoryNames[] = {TextId::MenuGunHandgun, TextId::MenuGunShotgun, TextId::MenuGunRifle,
                                     TextId::MenuGunSMG,     TextId::MenuGunHMG,     TextId::MenuGunSniper};

// Builds a tab and a group of pick buttons for each category. The groups all lie in the same
// place, so GunSelectionView::ShowCategory must leave only one of them active.
void AddCategories(engine::GameObject& card, Caller* caller, GunSelectionView& view) {
    constexpr float pitch = 250.0f;
    for (int index = 0; index < Count<GunCategory>; ++index) {
        const auto category = static_cast<GunCategory>(index);
        // Centres the row on the card: with six categories, index 0 lands at -2.5 * 250 = -625 and
        // index 5 at 625. The divisor has to stay a float, or the half step would be lost.
        const float x = (static_cast<float>(index) - (Count<GunCategory> - 1) / 2.0f) * pitch;
        view.gunCatPickers[static_cast<std::size_t>(index)] =
            menupanel::AddValueButton(card, caller, &Caller::pickGunCategoryTab, index, "GunTab" + ToString(category),
                                      {x, kTabY}, {230.0f, 70.0f}, panel::Tone::Quiet, Caption(kCategoryNames[index]));
        engine::GameObject* group =
            ui::AddPlaced(card, "GunPicks" + ToString(category), {0.5f, 0.5f}, {0.0f, kPickY}, {1500.0f, 64.0f});
        view.gunbtnTabs[static_cast<std::size_t>(index)] = group;
        int inCategory = 0;
        // Counted in a pass of its own, because the first button's place already depends on how
        // many guns share the row.
        for (const GunSpecs& specs : GameData::Current().gunSpecs) {
            inCategory += specs.gunCategory == category ? 1 : 0;
        }
        int placed = 0;
        for (const GunSpecs& specs : GameData::Current().gunSpecs) {
            if (specs.gunCategory != category) {
                continue;
            }
            // Three guns land at -240, 0 and 240, and a single one at 0. The count moves on only
            // for guns of this category, so the others leave no holes in the row.
            const float pickX =
                (static_cast<float>(placed++) - (static_cast<float>(inCategory) - 1.0f) / 2.0f) * 240.0f;
            const std::string name = ToString(specs.Name);
            // Stored by gun number, not by place in the row. A gun that has no entry in gunSpecs
            // keeps a null slot, which the view checks for.
            view.gunPickBtns[static_cast<std::size_t>(specs.Name)] =
                menupanel::AddValueButton(*group, caller, &Caller::OnGunSelector, static_cast<int>(specs.Name),
                                          "GunPick" + name, {pickX, 0.0f}, {220.0f, 60.0f}, panel::Tone::Neutral, name);
        }
    }
}

void AddStage(engine::GameObject& card, Caller* caller, GunSelectionView& view) {
    engine::GameObject* stage = panel::AddCard(card, "GunStage", kStageCentre, kStageSize, kStageFill);
    view.viewer = BuildGunViewer(*stage);
    // This group covers the whole card, the stage included. The viewer fades it out and closes it
    // to touch while the model has the full screen.
    view.viewer->weaponsUIView = panel::AddGroup(card);
    const float edge = kStageSize.x / 2.0f - 55.0f;
    // The arrows are added after the viewer, whose touch field fills the stage, so that they lie
    // above that field and get their own presses.
    menupanel::AddBusButton(*stage, caller, &Caller::Gun_selection_arrows_left, "BtnGunLeft", {-edge, 0.0f},
                            {80.0f, 120.0f}, panel::Tone::Quiet, "<");
    menupanel::AddBusButton(*stage, caller, &Caller::Gun_selection_arrows_right, "BtnGunRight", {edge, 0.0f},
                            {80.0f, 120.0f}, panel::Tone::Quiet, ">");
}

// Lays out one row of caption, bar and figure, and returns the two parts that change with the gun.
// Both stay unset until the view's ShowRatings writes them.
GunSelectionView::Rating AddRating(engine::GameObject& card, const std::string& name, TextId label, float y) {
    panel::AddLabel(card, name + "Label", Caption(label), {kColumnX - 250.0f, y}, {220.0f, 44.0f}, 30.0f, panel::kText,
                    true, engine::TextAnchor::MiddleLeft);
    GunSelectionView::Rating rating;
    engine::GameObject* bar = ui::AddPlaced(card, name + "Bar", {0.5f, 0.5f}, {kColumnX - 10.0f, y}, {260.0f, 22.0f});
    ui::AddImage(*bar, kBarBack)->SetRaycastTarget(false);
    rating.fill = ui::AddImage(*ui::AddStretched(*bar, "Fill"), panel::kTitle);
    rating.fill->SetRaycastTarget(false);
    // With a horizontal fill, SetFillAmount shows a share of the image's width, so the view can
    // set a rating without resizing the bar.
    rating.fill->SetType(engine::ImageType::Filled);
    rating.fill->SetFillMethod(engine::FillMethod::Horizontal);
    rating.value = panel::AddLabel(card, name + "Value", "", {kColumnX + 165.0f, y}, {100.0f, 44.0f}, 30.0f,
                                   panel::kTitle, true, engine::TextAnchor::MiddleRight);
    return rating;
}

// The caption is left empty: ShowRatings writes the next level into it, or the text for a track at
// its top.
engine::Button* AddUpgrade(engine::GameObject& card, Caller* caller, menupanel::Action action, const std::string& name,
                           float y) {
    return menupanel::AddBusButton(card, caller, action, "BtnUpgrade" + name, {kColumnX + 300.0f, y}, {140.0f, 48.0f},
                                   panel::Tone::Go, "");
}

void AddCardText(engine::GameObject& card, Caller* caller, GunSelectionView& view) {
    view.gunName = panel::AddLabel(card, "GunName", "", {kColumnX, 60.0f}, {700.0f, 70.0f}, 60.0f, panel::kTitle);
    view.modelName =
        panel::AddLabel(card, "GunModel", "", {kColumnX, 10.0f}, {700.0f, 40.0f}, 30.0f, panel::kMuted, false);
    // The rows go down in steps of 50: aim at -45, range at -95, damage at -145 and magazine at
    // -195. Each upgrade button reuses the height of its own row, so a row and its button must
    // move together.
    view.aim = AddRating(card, "Aim", TextId::MenuGunAim, kFirstRowY);
    view.range = AddRating(card, "Range", TextId::MenuGunRange, kFirstRowY - kRatingRowPitch);
    view.damage = AddRating(card, "Damage", TextId::MenuGunDamage, kFirstRowY - 2.0f * kRatingRowPitch);
    const float magazineY = kFirstRowY - 3.0f * kRatingRowPitch;
    panel::AddLabel(card, "MagazineLabel", Caption(TextId::MenuGunMagazine), {kColumnX - 250.0f, magazineY},
                    {220.0f, 44.0f}, 30.0f, panel::kText, true, engine::TextAnchor::MiddleLeft);
    // A count of rounds has no bar, so its label takes that room too. It is wider than a rating's
    // figure, yet both end at the same right edge: 55 + 160 and 165 + 50 are each 215 from the
    // column's centre.
    view.magazine = panel::AddLabel(card, "MagazineValue", "", {kColumnX + 55.0f, magazineY}, {320.0f, 44.0f}, 30.0f,
                                    panel::kTitle, true, engine::TextAnchor::MiddleRight);
    // In UpgradeTrack order: damage, range, magazine.
    view.upgradeBtns = {
        AddUpgrade(card, caller, &Caller::UpgradeDamage, "Damage", kFirstRowY - 2.0f * kRatingRowPitch),
        AddUpgrade(card, caller, &Caller::UpgradeRange, "Range", kFirstRowY - kRatingRowPitch),
        AddUpgrade(card, caller, &Caller::UpgradeMagazine, "Magazine", magazineY),
    };
}

void AddActions(engine::GameObject& card, Caller* caller, GunSelectionView& view) {
    // Select shares its space with the buy and video buttons. They don't collide because the view
    // shows select for an owned gun and the other two only for one not owned.
    view.SelectGunBtn =
        menupanel::AddBusButton(card, caller, &Caller::SelectGun, "BtnSelectGun", {0.0f, kActionY},
                                menupanel::kCardButtonSize, panel::Tone::Go, Caption(TextId::MenuGunSelect), "tick");
    view.BuyGunBtn = menupanel::AddBusButton(card, caller, &Caller::OnBuyGun, "BtnBuyGun", {-170.0f, kActionY},
                                             menupanel::kCardButtonSize, panel::Tone::Go, "", "coin");
    // Looked up before UnlockNote is added below: that note is a Text under the same button, and a
    // later search could return it instead of the price.
    view.buyPrice = view.BuyGunBtn->Owner().GetComponentInChildren<engine::Text>(true);
    // Found by path, so it depends on the node names the button builder uses. The view hides the
    // coin when the gun opens by progress instead of being sold.
    view.coin_icon_obj = view.BuyGunBtn->Owner().Find("Face/Icon");
    menueffects::AddFlare(view.BuyGunBtn->Owner(), menupanel::kCardButtonSize);
    // Lies on the buy button's own face, where it takes the place of price and coin for a gun
    // opened by progress.
    view.UnlockGun_on_level_txt = panel::AddLabel(view.BuyGunBtn->Owner(), "UnlockNote", "", {0.0f, 4.0f},
                                                  {320.0f, 90.0f}, 30.0f, panel::kText, true);
    view.UnlockGun_on_level_txt->SetWrap(true);
    engine::Button* video =
        menupanel::AddBusButton(card, caller, &Caller::OnWatchVideoGuns, "BtnGunVideo", {200.0f, kActionY},
                                {300.0f, 110.0f}, panel::Tone::Video, Caption(TextId::MenuGunVideo), "video");
    view.rewardedBtn = &video->Owner();
    // Anchored to the video button's top right corner and parented to it, so hiding the button
    // hides the counter as well.
    view.rewardedCircle = ui::AddPlaced(*view.rewardedBtn, "Counter", {1.0f, 1.0f}, {-12.0f, -12.0f}, {56.0f, 56.0f});
    ui::AddImage(*view.rewardedCircle, kBadgeFill, "disc")->SetRaycastTarget(false);
    view.reward_counter_text = panel::AddLabel(*view.rewardedCircle, "Count", "", {0.0f, 0.0f}, {56.0f, 56.0f}, 32.0f);
    view.NotEnoughCoin = &panel::AddLabel(card, "NotEnoughCoin", Caption(TextId::MenuNotEnoughCoins),
                                          {0.0f, kActionY + 80.0f}, {900.0f, 40.0f}, 28.0f, panel::kDanger, false)
                              ->Owner();
    // Starts hidden, and GunSelectionView::Show never changes it, so whoever turns it on also has
    // to turn it off.
    view.NotEnoughCoin->SetActive(false);
    engine::Button* next =
        menupanel::AddBusButton(card, caller, &Caller::GunNext, "BtnNext", menupanel::kCardForwardPosition,
                                menupanel::kCardButtonSize, panel::Tone::Go, Caption(TextId::MenuNext), "arrow");
    view.GunNextbtn = &next->Owner();
}

}  // namespace

engine::GameObject* BuildGunSelectionPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "GunSelection");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    engine::GameObject* card = menupanel::AddPanelCard(*root, caller, Caption(TextId::MenuGunTitle),
                                                       &MainMenuControlCaller::OnClickBackGunSelectionPanel);
    auto* view = root->AddComponent<GunSelectionView>();
    AddCategories(*card, caller, *view);
    AddStage(*card, caller, *view);
    AddCardText(*card, caller, *view);
    AddActions(*card, caller, *view);
    // Over the card, so it stays in reach while the card is faded away.
    engine::Button* toggle =
        panel::AddButton(*root, "BtnWeaponsView", {}, {96.0f, 96.0f}, panel::Tone::Quiet, "", "crosshair");
    toggle->onClick.Add(view->viewer, &GunViewer::weaponsUIViewToggle);
    // From here on the viewer's PlaceView sets the toggle's anchors and clears its offsets, so the
    // 96 by 96 size given above does not last.
    view->viewer->weaponsUIToggleBtn = &engine::RectTransform::Of(toggle->Owner());
    control.gunView = view;
    return root;
}

}  // namespace game
