/*
 * Builds the level's display as a tree of nodes in one pass and stores the parts that change later
 * in the LevelManager; no code here runs again per frame. BuildHud makes the canvas and the
 * GamePlay node first, then hangs the score and counters on a top bar and the notices straight on
 * GamePlay. The small builders share two helpers, one for bars and one for outlined labels, which
 * return the component so that the caller can store or adjust it. Captions are written once here,
 * while numbers start empty and wait for the manager.
 */
#include "game/panels/Hud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"
#include "game/panels/HudAnimations.h"
#include "game/panels/HudGunName.h"
#include "game/panels/LevelPanelSlots.h"
#include "game/panels/MatchHud.h"
#include "game/panels/TopBarFit.h"
#include "game/shooting/ShootingKit.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

// Partly transparent, at 0.72, so the scene still shows through the boxes that stand on it.
constexpr Color kPanel{0.05f, 0.06f, 0.08f, 0.72f};
constexpr Color kWhite = Color::White();
constexpr Color kStarGrey{0.35f, 0.35f, 0.38f, 1.0f};
// Far below the focus ring's 31000, so the ring is drawn over this canvas.
constexpr int kHudSortOrder = 20;
constexpr Color kGunNameColor{0.9f, 0.92f, 0.96f, 0.8f};
// Every HUD text has a dark edge, so it reads where it leaves its box: over white cloud, bright sand or lamps.
constexpr Color kTextOutline{0.0f, 0.0f, 0.0f, 0.85f};
constexpr float kTextOutlineWidth = 2.5f;

// A horizontal bar whose fill grows with its value.
engine::Slider* AddBar(engine::GameObject& parent, const char* name, Vector2 position, Vector2 size, Color back,
                       Color fill) {
    // Anchored to the middle of the parent's top edge, so a negative y moves the bar down into the
    // panel.
    engine::GameObject* bar = ui::AddPlaced(parent, name, {0.5f, 1.0f}, position, size);
    ui::AddImage(*bar, back);
    engine::GameObject* filled = ui::AddStretched(*bar, "Fill");
    ui::AddImage(*filled, fill);
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider resizes this child to show its value; the backing image is on the bar's own node
    // and keeps its full size.
    slider->SetFillRect(filled->GetComponent<engine::RectTransform>());
    // The bar only displays a value, so it must not answer to a drag.
    slider->SetInteractable(false);
    return slider;
}

engine::Text* AddLabel(engine::GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                       float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    engine::GameObject* node = ui::AddPlaced(parent, name, anchor, position, size);
    // White is the starting colour; a caller that wants another sets it on the returned text.
    engine::Text* text = ui::AddText(*node, "", fontSize, kWhite, alignment, true);
    text->SetOutline(kTextOutline, kTextOutlineWidth);
    return text;
}

void BuildScore(engine::GameObject& gamePlay, LevelManager& manager) {
    engine::GameObject* panel = ui::AddPlaced(gamePlay, "ScorePanel", {0.5f, 1.0f}, {0.0f, -70.0f}, {720.0f, 110.0f});
    manager.ScorePanel = panel;
    ui::AddImage(*panel, kPanel);
    // Both bars have the same x and the same 560 width, so equal fractions end at the same x. That
    // holds only while the two sliders are given matching ranges.
    manager.scoreSlider = AddBar(*panel, "Score", {0.0f, -40.0f}, {560.0f, 26.0f}, {0.2f, 0.2f, 0.24f, 1.0f},
                                 {0.95f, 0.75f, 0.15f, 1.0f});
    // The marker is a second bar, thin and drawn over the score, that ends where one star is earned.
    manager.minScoreSlider =
        AddBar(*panel, "MinScore", {0.0f, -58.0f}, {560.0f, 6.0f}, Color::Clear(), {0.9f, 0.2f, 0.2f, 1.0f});
    manager.sliderCurrentScore_Text = AddLabel(*panel, "ScoreText", {0.0f, 1.0f}, {40.0f, -40.0f}, {70.0f, 40.0f}, 30);
    manager.minTargetScore_Text = AddLabel(*panel, "MinScoreText", {0.5f, 1.0f}, {0.0f, -88.0f}, {200.0f, 30.0f}, 22);
    // Emptied first, so building again for the same manager leaves three stars and not six, with
    // none from the earlier tree.
    manager.GP_Stars.clear();
    // Measured from the panel's right edge: x is -110, -70, then -30. Steps of 40 with stars 34
    // wide leave gaps of 6, and index 0 is the leftmost star.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star = ui::AddPlaced(*panel, "Star" + std::to_string(i + 1), {1.0f, 1.0f},
                                                 {-110.0f + 40.0f * i, -40.0f}, {34.0f, 34.0f});
        manager.GP_Stars.push_back(ui::AddImage(*star, kStarGrey, "star"));
    }
}

void BuildCounters(engine::GameObject& gamePlay, LevelManager& manager) {
    engine::GameObject* ammo = ui::AddPlaced(gamePlay, "AmmoLeft", {0.0f, 1.0f}, {170.0f, -70.0f}, {260.0f, 90.0f});
    ui::AddImage(*ammo, kPanel);
    AddLabel(*ammo, "Caption", {0.5f, 1.0f}, {0.0f, -20.0f}, {240.0f, 30.0f}, 22)->SetText(Caption(TextId::HudBullets));
    manager.AmmoLeft_Text = AddLabel(*ammo, "Count", {0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 50.0f}, 40);
    // The pop goes on the number's own node, so the box and its caption are not part of it.
    manager.AmmoLeftAnim = hud::AddCounterPop(manager.AmmoLeft_Text->Owner());

    engine::GameObject* targets =
        ui::AddPlaced(gamePlay, "TargetLeft", {0.0f, 1.0f}, {170.0f, -170.0f}, {260.0f, 90.0f});
    // The whole box is handed over as well as its number, so it can be switched as one; the ammo
    // and timer boxes stay local to this function.
    manager.TargetLeft = targets;
    ui::AddImage(*targets, kPanel);
    AddLabel(*targets, "Caption", {0.5f, 1.0f}, {0.0f, -20.0f}, {240.0f, 30.0f}, 22)
        ->SetText(Caption(TextId::HudTargets));
    manager.TargetsLeft_Text = AddLabel(*targets, "Count", {0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 50.0f}, 40);
    manager.TargetsLeftAnim = hud::AddCounterPop(manager.TargetsLeft_Text->Owner());

    engine::GameObject* timer = ui::AddPlaced(gamePlay, "Timer", {1.0f, 1.0f}, {-170.0f, -70.0f}, {260.0f, 90.0f});
    ui::AddImage(*timer, kPanel);
    AddLabel(*timer, "Caption", {0.5f, 1.0f}, {0.0f, -20.0f}, {240.0f, 30.0f}, 22)->SetText(Caption(TextId::HudTime));
    manager.TimerText = AddLabel(*timer, "Time", {0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 50.0f}, 40);
    // Lets markup in the time string style the digits instead of being printed as text.
    manager.TimerText->SetRichText(true);
    // Which gun is in hand, small under the timer where it does not compete with the counters.
    engine::Text* gunName = AddLabel(*timer, "GunName", {0.5f, 0.0f}, {0.0f, -22.0f}, {260.0f, 34.0f}, 24);
    gunName->SetColor(kGunNameColor);
    // This label goes to the component on the timer box and not to the manager, so the gun's name
    // is kept up apart from the other counters.
    timer->AddComponent<HudGunName>()->label = gunName;

    // The title sits in a node of its own, which slides in each time play begins or resumes.
    engine::GameObject* title = ui::AddPlaced(gamePlay, "LevelTitle", {0.5f, 1.0f}, {0.0f, -150.0f}, {500.0f, 50.0f});
    manager.LevelText = AddLabel(*title, "LevelText", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 50.0f}, 34);
    hud::AddTitleSlide(*title);

    // The day's extra ammunition, as "2x" beside the bullets.
    manager.xAmmoIcon = ui::AddPlaced(gamePlay, "xAmmoIcon", {0.0f, 1.0f}, {345.0f, -70.0f}, {80.0f, 60.0f});
    ui::AddImage(*manager.xAmmoIcon, {0.85f, 0.55f, 0.1f, 0.9f});
    manager.xAmmoIconText = AddLabel(*manager.xAmmoIcon, "Multiplier", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 60.0f}, 32);

    // Left active here, as is the ammo icon, whereas the wave notice and the red border are built
    // switched off. Hiding these two is left to whoever holds the pointers.
    manager.HostageNotification =
        ui::AddPlaced(gamePlay, "HostageNotification", {0.5f, 1.0f}, {0.0f, -200.0f}, {520.0f, 44.0f});
    ui::AddImage(*manager.HostageNotification, {0.55f, 0.08f, 0.08f, 0.8f});
    AddLabel(*manager.HostageNotification, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 40.0f}, 26)
        ->SetText(Caption(TextId::HudHostageWarning));
}

void BuildNotices(engine::GameObject& gamePlay, LevelManager& manager) {
    manager.RewardBubbleText = AddLabel(gamePlay, "Bubble", {0.5f, 0.5f}, {0.0f, 120.0f}, {300.0f, 60.0f}, 40);
    manager.RewardBubbleHighText = AddLabel(gamePlay, "BubbleHigh", {0.5f, 0.5f}, {0.0f, 170.0f}, {300.0f, 70.0f}, 56);
    manager.RewardBubbleHighText->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    // Each bubble is added to a label's own node, so the labels must exist first. The normal and
    // high scores have separate ones and can move independently.
    manager.RewardBasicBubble = hud::AddScoreBubble(manager.RewardBubbleText->Owner());
    manager.RewardHighBubble = hud::AddScoreBubble(manager.RewardBubbleHighText->Owner());
    // Above the score, in the neck's aim colour and the bubble's own motion.
    engine::Text* neckShot = AddLabel(gamePlay, "NeckShot", {0.5f, 0.5f}, {0.0f, 250.0f}, {600.0f, 80.0f}, 60);
    neckShot->SetText(Caption(TextId::HudNeckShot));
    neckShot->SetColor({0.35f, 1.0f, 0.45f, 1.0f});
    // The wording never changes, so the manager receives just the motion and no text pointer.
    manager.NeckShotCallout = hud::AddScoreBubble(neckShot->Owner());

    manager.WaveNotification =
        ui::AddPlaced(gamePlay, "WaveNotification", {0.5f, 0.5f}, {0.0f, 260.0f}, {520.0f, 100.0f});
    ui::AddImage(*manager.WaveNotification, kPanel);
    manager.WaveText = AddLabel(*manager.WaveNotification, "Wave", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 80.0f}, 52);
    // Starts hidden; the manager already holds both the notice and its text, so it can write the
    // wave before showing it.
    manager.WaveNotification->SetActive(false);

    // One parent for the four strips, so a single switch shows or hides the whole border.
    manager.TimeAlarmRedBorder = ui::AddStretched(gamePlay, "TimeAlarmRedBorder");
    // Each strip is anchored to the middle of its own edge. The sizes are fixed, not stretched:
    // 1920 by 24 for top and bottom, 24 by 1080 for the sides, which span the layout's reference
    // size exactly.
    for (const auto& [name, anchor, size] : {std::tuple{"Top", Vector2{0.5f, 1.0f}, Vector2{1920.0f, 24.0f}},
                                             std::tuple{"Bottom", Vector2{0.5f, 0.0f}, Vector2{1920.0f, 24.0f}},
                                             std::tuple{"Left", Vector2{0.0f, 0.5f}, Vector2{24.0f, 1080.0f}},
                                             std::tuple{"Right", Vector2{1.0f, 0.5f}, Vector2{24.0f, 1080.0f}}}) {
        ui::AddImage(*ui::AddPlaced(*manager.TimeAlarmRedBorder, name, anchor, {0.0f, 0.0f}, size),
                     {1.0f, 0.0f, 0.0f, 0.55f});
    }
    manager.TimeAlarmRedBorder->SetActive(false);
}

}  // namespace

void BuildHud(engine::GameObject& parent, LevelManager& manager) {
    engine::GameObject* hud = ui::AddNode(parent, "Hud");
    ui::AddCanvas(*hud, kHudSortOrder);
    // GamepadNavigator reads this node's active state to tell whether a level is in play, so
    // switching it off also gives the pad back to the menus.
    manager.GamePlay = ui::AddStretched(*hud, "GamePlay");
    engine::GameObject* topBar = AddTopBar(*manager.GamePlay);
    BuildScore(*topBar, manager);
    BuildCounters(*topBar, manager);
    BuildNotices(*manager.GamePlay, manager);
    BuildMatchHud(*manager.GamePlay, *hud, manager);
    // Given the canvas node and not GamePlay, so what is placed there does not vanish when
    // GamePlay is switched off.
    BuildLevelPanelSlots(*hud, manager);
}

}  // namespace game
