/*
 * Builds the whole panel of a won level in code, as a tree of objects under the given root. The
 * builder creates the card first and then passes it to helpers for the stars, the coin figures,
 * the buttons and the weapon notice. Whatever has to change later, such as texts, stars and
 * switchable buttons, is stored in the LevelManagerReferences on the root, while clicks go mostly
 * to the LevelManagerCaller that SetUpRoot returns. The game mode is read during building, so the
 * endless variant is fixed from then on.
 */
#include "game/panels/level/LevelCompletePanel.h"
#include "game/core/TopCanvas.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/ads/CheckAd.h"
#include "game/panels/ads/showinter.h"
#include "game/panels/level/HideOnClick.h"
#include "game/panels/level/InfiniteRunSummary.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/LevelResultsPanel.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/RewardedVideoButton.h"
#include "game/panels/level/RollingNumber.h"
#include "game/panels/level/StackLayout.h"
#include "game/panels/level/StarReveal.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// Fills three lists in step: the same index means the same star in the flashes and stars of the
// reveal and in the stars of the references. Keep the order left, middle, right when changing it.
void AddStars(engine::GameObject& card, LevelManagerReferences& refs) {
    engine::GameObject* row = ui::AddPlaced(card, "Stars", {0.5f, 0.5f}, {0.0f, 215.0f}, {620.0f, 190.0f});
    auto* reveal = row->AddComponent<StarReveal>();
    // The middle star is larger, 175 against 140, and sits 24 units higher than its neighbours.
    const struct {
        float x, y, size;
    } places[] = {{-195.0f, -12.0f, 140.0f}, {0.0f, 12.0f, 175.0f}, {195.0f, -12.0f, 140.0f}};
    for (const auto& place : places) {
        // The flash starts with alpha 0, so it is invisible until something raises it. It is added
        // before its star and so comes earlier among the row's children.
        reveal->flashes.push_back(
            panel::AddIcon(*row, "Flash", "disc", {place.x, place.y}, place.size, {1.0f, 0.95f, 0.6f, 0.0f}));
        engine::Image* star = panel::AddIcon(*row, "Star", "star_empty", {place.x, place.y}, place.size);
        reveal->stars.push_back(star);
        refs.LevelComplete_Stars.push_back(star);
    }
    // If the registry has no filled star, starImage keeps its default value and the panel is still
    // built.
    if (const engine::Sprite* filled = engine::SpriteRegistry::Find("star")) {
        refs.starImage = *filled;
    }
}

// Lays out one line of the box around its centre: caption, coin, number. The number is centred at
// 205 and 200 wide, so its right edge is at 305, 25 units inside the half width of a 660 wide box.
// The caption is scaled to 0.62 of the number, which makes 28.5 for a size of 46.
engine::Text* AddFigure(engine::GameObject& box, const char* name, TextId caption, float y, float size, Color color) {
    panel::AddLabel(box, std::string(name) + "Caption", Caption(caption), {-90.0f, y}, {380.0f, 50.0f}, size * 0.62f,
                    panel::kMuted, true, TextAnchor::MiddleLeft);
    panel::AddIcon(box, std::string(name) + "Coin", "coin", {100.0f, y}, size);
    engine::Text* figure =
        panel::AddLabel(box, name, "0", {205.0f, y}, {200.0f, 60.0f}, size, color, true, TextAnchor::MiddleRight);
    // RollingNumber goes on the same object as the text. The returned pointer is the text itself,
    // which the caller stores in the references.
    figure->Owner().AddComponent<RollingNumber>();
    return figure;
}

void AddFigures(engine::GameObject& card, LevelManagerReferences& refs, Vector2 position, Vector2 size) {
    engine::GameObject* box = ui::AddPlaced(card, "Figures", {0.5f, 0.5f}, position, size);
    panel::FillRounded(*box, panel::kInset, 22.0f);
    refs.RewardBasic = AddFigure(*box, "RewardBasic", TextId::CompleteReward, 95.0f, 46.0f, panel::kText);
    refs.BonusScore = AddFigure(*box, "BonusScore", TextId::CompleteBonus, 20.0f, 46.0f, panel::kText);
    // A thin line between the two parts above and the total below. It is 80 narrower than the box,
    // leaving 40 at either side, and takes no raycasts.
    engine::GameObject* rule = ui::AddPlaced(*box, "Rule", {0.5f, 0.5f}, {0.0f, -30.0f}, {size.x - 80.0f, 3.0f});
    ui::AddImage(*rule, {1.0f, 1.0f, 1.0f, 0.2f})->SetRaycastTarget(false);
    refs.TotalRewardSum = AddFigure(*box, "TotalRewardSum", TextId::CompleteTotal, -95.0f, 56.0f, panel::kTitle);
}

// The notice of a gun the coins now buy; its animator's "maximize" pops it up.
void AddWeaponNotice(engine::GameObject& root, LevelManagerReferences& refs, LevelManagerCaller& caller) {
    // The notice is a child of the root and not of the main card, so its position counts from the
    // root.
    engine::GameObject* notice = panel::AddCard(root, "NotificationPanel", {0.0f, -40.0f}, {700.0f, 420.0f},
                                                Color::FromBytes(20, 40, 30, 245), Color::FromBytes(90, 220, 120));
    panel::AddTitle(*notice, Caption(TextId::CompleteNewGun), {0.0f, 150.0f}, 640.0f, 52.0f);
    engine::GameObject* gun =
        ui::AddPlaced(*notice, "WeaponUnlockedPanel", {0.5f, 0.5f}, {0.0f, 20.0f}, {420.0f, 170.0f});
    panel::FillRounded(*gun, panel::kInset, 18.0f);
    // The revolver is just the first picture; the image is kept in the references so that another
    // gun can be put in.
    refs.WeaponUnlockedPanelImg = panel::AddIcon(*gun, "WeaponUnlockedPanelImg", "gun_Revolver", {}, 160.0f);
    panel::AddButton(*notice, "BtnTryGun", {120.0f, -140.0f}, {300.0f, 96.0f}, panel::Tone::Go,
                     Caption(TextId::CompleteGetGun), "coin")
        ->onClick.Add(&caller, &LevelManagerCaller::WeaponUnlockTryButton);
    engine::Button* later = panel::AddButton(*notice, "BtnLater", {-170.0f, -140.0f}, {220.0f, 96.0f},
                                             panel::Tone::Quiet, Caption(TextId::CompleteLater));
    // This button has two listeners, the caller's handler and then the hiding. The hiding
    // component sits on the button, so it needs the notice as its explicit target; otherwise it
    // would not know what to hide.
    later->onClick.Add(&caller, &LevelManagerCaller::OnWeaponAvailableIgnore);
    auto* close = later->Owner().AddComponent<HideOnClick>();
    close->target = notice;
    later->onClick.Add(close, &HideOnClick::Hide);

    // The transition starts from any state, so the trigger can replay the pop even when Maximize
    // was the last state. The scale goes from 0.3 past full size to 1.1 at 0.25, then settles at
    // 1.0 at 0.4.
    engine::AnimatorController pop;
    pop.AddTrigger("maximize")
        .AddState("Idle")
        .AddState("Maximize",
                  engine::AnimationClip().Scale("", {{0.0f, Vector3(0.3f, 0.3f, 1.0f)},
                                                     {0.25f, Vector3(1.1f, 1.1f, 1.0f), engine::Ease::OutQuad},
                                                     {0.4f, Vector3(1.0f, 1.0f, 1.0f)}}))
        .AddAnyStateTransition("Maximize", {engine::AnimatorCondition::Trigger("maximize")});
    auto* animator = notice->AddComponent<engine::Animator>();
    animator->SetController(std::move(pop));
    // Unscaled time lets the pop play at its normal pace even while the game time is slowed or
    // stopped.
    animator->SetUnscaledTime(true);
    refs.NotificationPanel = notice;
    refs.WeaponUnlockedPanel = gun;
}

void AddCompleteButtons(engine::GameObject& card, LevelManagerReferences& refs, LevelManagerCaller& caller) {
    engine::GameObject* row = ui::AddPlaced(card, "Buttons", {0.5f, 0.5f}, {0.0f, -395.0f}, {1400.0f, 112.0f});
    // StackLayout places the buttons, which is why they are created with an empty position. Their
    // widths of 280, 340, 370 and 300 plus three gaps of 24 make 1362, so the row of 1400 has
    // little room for another.
    auto* stack = row->AddComponent<StackLayout>();
    stack->vertical = false;
    stack->spacing = 24.0f;
    const Vector2 size{300.0f, 112.0f};
    panel::AddButton(*row, "BtnHome", {}, {280.0f, 112.0f}, panel::Tone::Back, Caption(TextId::Home), "home")
        ->onClick.Add(&caller, &LevelManagerCaller::GoHome);
    engine::Button* replay = panel::AddButton(*row, "BtnReplayBonusLevel", {}, {340.0f, 112.0f}, panel::Tone::Neutral,
                                              Caption(TextId::CompletePlayAgain), "video");
    // The replay goes through a rewarded video component of its own with the purpose set here,
    // while the doubled reward is handled by the caller.
    auto* replayVideo = replay->Owner().AddComponent<RewardedVideoButton>();
    replayVideo->purpose = RewardedVideo::ReplayBonusLvl;
    replay->onClick.Add(replayVideo, &RewardedVideoButton::Watch);
    // The references keep the owning objects and not the Button components, so a button can be
    // switched on or off as a whole.
    refs.btnReplayBonusLevel = &replay->Owner();
    engine::Button* doubled = panel::AddButton(*row, "Btn2XReward", {}, {370.0f, 112.0f}, panel::Tone::Video,
                                               Caption(TextId::CompleteDoubleCoins), "video");
    doubled->onClick.Add(&caller, &LevelManagerCaller::Reward2X);
    refs.btn2XReward = &doubled->Owner();
    engine::Button* next =
        panel::AddButton(*row, "BtnNextLevel", {}, size, panel::Tone::Go, Caption(TextId::CompleteNext), "arrow");
    next->onClick.Add(&caller, &LevelManagerCaller::NextLevel);
    refs.btnNextLevel = &next->Owner();
}

}  // namespace

void BuildLevelCompletePanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    // The methods of LevelManagerReferences choose their work by gPanel, so it must be set before
    // any of them runs.
    refs->gPanel = GamePanels::LevelComplete;
    const Vector2 resultsPosition{375.0f, -75.0f};
    const Vector2 partSize{660.0f, 330.0f};
    // The window comes back relative to the results part, so it is shifted by that part's position
    // to fit the card's coordinates. This has to happen before the card is made, because
    // AddMainCard takes the window as an argument.
    engine::Rect window = ResultsWindow(partSize);
    window.x += resultsPosition.x;
    window.y += resultsPosition.y;
    engine::GameObject* card = panel::AddMainCard(root, {1520.0f, 960.0f}, {0.0f, -20.0f}, &window);

    const bool endless = TopCanvas::gameMode.Get() == GameMode::I;
    panel::AddTitle(*card, Caption(endless ? TextId::CompleteTitleInfinite : TextId::CompleteTitle), {0.0f, 400.0f},
                    1100.0f, 92.0f);
    // Caption and number are two labels that read as one line: the right-aligned caption ends at
    // -5 and the left-aligned number begins at 5.
    panel::AddLabel(*card, "LevelCaption", Caption(LevelCaptionOf(TopCanvas::gameMode)), {-265.0f, 330.0f},
                    {520.0f, 50.0f}, 36.0f, panel::kMuted, true, TextAnchor::MiddleRight);
    refs->CompleteLevelTxt = panel::AddLabel(*card, "CompleteLevelTxt", "", {105.0f, 330.0f}, {200.0f, 50.0f}, 40.0f,
                                             panel::kText, true, TextAnchor::MiddleLeft);
    AddStars(*card, *refs);
    if (endless) {
        // Between the stars and the figures: how far the run went.
        auto* summary = root.AddComponent<InfiniteRunSummary>();
        summary->text =
            panel::AddLabel(*card, "InfiniteRunSummary", "", {0.0f, 108.0f}, {1000.0f, 40.0f}, 32.0f, panel::kTitle);
    }
    // The figures mirror the results part at -375 and 375. At 660 wide they reach from -705 to -45
    // and from 45 to 705, leaving a gap of 90 in the middle and 55 to the card's edges.
    AddFigures(*card, *refs, {-resultsPosition.x, resultsPosition.y}, partSize);
    BuildResultsPart(*card, resultsPosition, partSize);

    engine::Button* done = panel::AddButton(*card, "TutorialDoneBtnPanel", {0.0f, -275.0f}, {620.0f, 96.0f},
                                            panel::Tone::Go, Caption(TextId::CompleteTrainingDone), "tick");
    // One click ends the tutorial and then goes home; the two handlers are added in that order.
    // The button starts hidden and its object is kept in the references, through which it can be
    // shown.
    done->onClick.Add(caller, &LevelManagerCaller::SkipTutorialButton);
    done->onClick.Add(caller, &LevelManagerCaller::GoHome);
    refs->TutorialDoneBtnPanel = &done->Owner();
    done->Owner().SetActive(false);
    AddCompleteButtons(*card, *refs, *caller);
    AddWeaponNotice(root, *refs, *caller);
    root.AddComponent<showinter>();
    root.AddComponent<CheckAd>();
}

}  // namespace game
