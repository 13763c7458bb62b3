/*
 * Builds one game mode's row of level buttons from the progress saved in the preferences, and
 * animates the choice of a level. Refresh does the main work: it drops the old buttons, adds one
 * per level with a link to the next, and scrolls to the level to play. SetLevelLinks puts the ring
 * round a chosen level, and Update then fills the ring and the link leading into it. Level n sits
 * at index n - 1 of buttons_, which the lookups rely on. While enabled, the row also listens for
 * the unlock-all event, which saves full progress and runs Refresh again.
 */
#include "game/menu/LevelSelectionRow.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/TopCanvas.h"
#include "game/core/UiKit.h"
#include "game/effects/ScrollViaButtons.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/panels/TutorialHint.h"
#include "game/services/AdsController.h"

namespace game {

namespace {

constexpr float kButtonSize = 150.0f;
// Centre to centre, so neighbouring buttons have 230 - 150 = 80 units between them for the link.
constexpr float kPitch = 230.0f;
// Room left of the first and right of the last level, so neither sits on the viewport's edge.
constexpr float kMargin = 100.0f;
constexpr float kLinkHeight = 18.0f;
constexpr float kLinkGap = 12.0f;
constexpr float kRingSize = kButtonSize + 44.0f;
constexpr float kMarkerSize = 64.0f;
constexpr float kLevelsPerStep = 3.0f;
// From the viewport's edge to an arrow's centre; with arrows 80 wide, 20 units stay clear between
// them.
constexpr float kArrowGap = 60.0f;
constexpr engine::Vector2 kArrowSize{80.0f, 120.0f};
constexpr float kMarkerLift = kButtonSize * 0.5f + 52.0f;
// The ring fills at half the links' rate, so the links are seen to run into it.
constexpr float kFillerSpeed = 2.0f;
// A fill at or past this counts as finished, so Update stops adding to it.
constexpr float kFull = 0.99f;
constexpr engine::Color kLinkTrack{0.02f, 0.03f, 0.06f, 0.7f};
constexpr engine::Color kGold{1.0f, 0.8f, 0.22f, 1.0f};

// Modes without a case of their own get the MenuClassic text.
TextId ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::R:
            return TextId::MenuRush;
        case GameMode::B:
            return TextId::MenuBonus;
        case GameMode::M:
            return TextId::MenuMatch;
        case GameMode::F:
            return TextId::MenuFloating;
        case GameMode::I:
            return TextId::MenuInfinite;
        default:
            return TextId::MenuClassic;
    }
}

// The modes whose levels are played one after another; the bonus level and the match have no row to open.
bool OffersUnlockAll(GameMode mode) {
    return mode == GameMode::C || mode == GameMode::R || mode == GameMode::F || mode == GameMode::I;
}

// The image ignores raycasts, so a link or the ring lying over a button or the row never takes a
// press or a drag from it.
engine::Image* AddFilled(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color, std::string_view sprite, engine::FillMethod method) {
    engine::GameObject* node = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, size);
    engine::Image* image = ui::AddImage(*node, color, sprite);
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(method);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

// Progress is the number of levels finished: at 3 of 10, levels 1 to 3 are Finished, 4 is Current
// and the rest Locked. At 10 of 10 no level is Current.
LevelSelectionRow::Look LevelSelectionRow::LookOf(int level, int progress, int count) {
    const int finished = std::clamp(progress, 0, count);
    if (level <= finished) {
        return Look::Finished;
    }
    return level == finished + 1 ? Look::Current : Look::Locked;
}

// Run by Refresh while content_ is still null, so the strip, the arrows and the ring are made once
// and outlive the buttons.
void LevelSelectionRow::BuildContent() {
    auto* scroll = grid->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    content_ = ui::AddNode(*grid, "LevelRowContent");
    scroll->SetContent(&engine::RectTransform::Of(*content_));
    // Arrows beside the row, for a mouse that would rather click than drag: a few levels a press.
    if (engine::GameObject* card = grid->Parent()) {
        const engine::Vector2 centre = engine::RectTransform::Of(*grid).AnchoredPosition();
        const float edge = engine::RectTransform::Of(*grid).SizeDelta().x * 0.5f + kArrowGap;
        scroller_ = grid->AddComponent<ScrollViaButtons>();
        scroller_->rect = &engine::RectTransform::Of(*content_);
        // A press moves 230 * 3 = 690 units, which is three whole levels.
        scroller_->offset = kPitch * kLevelsPerStep;
        // The viewport's width measured in presses: a grid 1300 wide shows 1300 / 690, about 1.9
        // steps.
        scroller_->visibleSteps = engine::RectTransform::Of(*grid).SizeDelta().x / scroller_->offset;
        scroller_->btnLeft =
            panel::AddButton(*card, "BtnLevelsLeft", {centre.x - edge, centre.y}, kArrowSize, panel::Tone::Quiet, "<");
        scroller_->btnRight =
            panel::AddButton(*card, "BtnLevelsRight", {centre.x + edge, centre.y}, kArrowSize, panel::Tone::Quiet, ">");
    }
    ring_ =
        AddFilled(*content_, "SelectedRing", {}, {kRingSize, kRingSize}, kGold, "ring", engine::FillMethod::Radial360);
    // Hidden until SetLevelLinks places it; Update does no filling while it is off.
    ring_->Owner().SetActive(false);
}

// The links, marker and badge are children of the button, so destroying the button in Refresh
// takes them along.
engine::Button* LevelSelectionRow::AddLevelButton(int level, float x, Look look, bool last) {
    const panel::Tone tone = look == Look::Finished  ? panel::Tone::Go
                             : look == Look::Current ? panel::Tone::Video
                                                     : panel::Tone::Quiet;
    engine::Button* button = menupanel::AddValueButton(*content_, caller, &MainMenuControlCaller::OnClickLevel, level,
                                                       "Level" + std::to_string(level), {x, 0.0f},
                                                       {kButtonSize, kButtonSize}, tone, std::to_string(level));
    engine::GameObject& owner = button->Owner();
    if (!last) {
        // 230 - 150 - 24 leaves a link of 56 units. Centred half a pitch to the right, it spans 87
        // to 143 from this button's centre, 12 clear of both buttons' edges at 75 and 155.
        const float length = kPitch - kButtonSize - 2.0f * kLinkGap;
        const engine::Vector2 at{kPitch * 0.5f, 0.0f};
        AddFilled(owner, "LinkTrack", at, {length, kLinkHeight}, kLinkTrack, "", engine::FillMethod::Horizontal);
        AddFilled(owner, "Link", at, {length, kLinkHeight}, kGold, "", engine::FillMethod::Horizontal);
    }
    if (look == Look::Current) {
        engine::Image* marker = panel::AddIcon(owner, "Marker", "pin", {0.0f, kMarkerLift}, kMarkerSize, kGold);
        marker->SetRaycastTarget(false);
    } else {
        const char* badge = look == Look::Finished ? "star" : "lock";
        panel::AddIcon(owner, "Badge", badge, {kButtonSize * 0.36f, kButtonSize * 0.36f}, 54.0f)
            ->SetRaycastTarget(false);
    }
    button->SetInteractable(look != Look::Locked);
    return button;
}

// Empty for a level outside the row, so SetLevelLinks can ask for level 0, and for the last level,
// which has no link.
std::vector<engine::Image*> LevelSelectionRow::LinksOutOf(int level) const {
    std::vector<engine::Image*> links;
    if (level < 1 || level > static_cast<int>(buttons_.size())) {
        return links;
    }
    engine::GameObject* button = buttons_[static_cast<std::size_t>(level - 1)];
    for (int i = 0; i < button->ChildCount(); ++i) {
        // The whole name is compared, which leaves out the LinkTrack image behind the link.
        if (button->GetChild(i)->Name() == "Link") {
            links.push_back(button->GetChild(i)->GetComponent<engine::Image>());
        }
    }
    return links;
}

void LevelSelectionRow::Refresh(GameMode mode) {
    shownMode_ = mode;
    if (title != nullptr) {
        panel::SetTitleText(*title, Caption(TextId::MenuLevelsTitle, {Caption(ModeName(mode))}));
    }
    if (grid == nullptr) {
        return;
    }
    if (content_ == nullptr) {
        BuildContent();
    }
    for (engine::GameObject* button : buttons_) {
        button->SetActive(false);
        engine::Destroy(button);
    }
    buttons_.clear();
    // These point at images on the buttons just destroyed, so they must go before Update walks
    // them again.
    fillers_.clear();
    ring_->Owner().SetActive(false);

    const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(mode).size());
    // A save can hold more progress than this list has levels (a list made shorter): every level is then finished.
    const int progress =
        std::clamp(engine::Preferences::Get().GetInt(PrefabManagerSO::getModeLevelsPrefsKey(mode)), 0, count);
    const float viewWidth = engine::RectTransform::Of(*grid).SizeDelta().x;
    // Ten levels need 10 * 230 + 200 = 2500 units. Three need only 890, so the strip takes the
    // viewport's width and has nothing to scroll.
    const float width = std::max(static_cast<float>(count) * kPitch + 2.0f * kMargin, viewWidth);
    engine::RectTransform::Of(*content_).SetSizeDelta({width, engine::RectTransform::Of(*grid).SizeDelta().y});
    for (int level = 1; level <= count; ++level) {
        // Centres the row on the strip's middle: three levels stand at -230, 0 and 230.
        const float x = (static_cast<float>(level) - (static_cast<float>(count) + 1.0f) * 0.5f) * kPitch;
        const Look look = LookOf(level, progress, count);
        engine::Button* button = AddLevelButton(level, x, look, level == count);
        // The guided first run leads to level 1 alone.
        if (TopCanvas::IsTutorialRunning() && !(level == 1 && MainMenuAutonomousStatics::TutorialRound)) {
            // Overrides what AddLevelButton set from the look. Without TutorialRound, level 1 is
            // off as well.
            button->SetInteractable(false);
        }
        buttons_.push_back(&button->Owner());
        // The links run full up to the current level; the one into it fills when it is pressed.
        for (engine::Image* link : LinksOutOf(level)) {
            // With progress 3, the links out of levels 1 and 2 are full, and the one from 3 to 4
            // stays empty.
            link->SetFillAmount(level < progress ? 1.0f : 0.0f);
        }
    }
    if (progressText != nullptr) {
        progressText->SetText(Caption(TextId::MenuLevelsProgress, {std::to_string(progress), std::to_string(count)}));
    }
    if (UnlockAllLevelsRewardedBtn != nullptr) {
        UnlockAllLevelsRewardedBtn->SetActive(OffersUnlockAll(mode) && progress < count);
        if (auto* video = UnlockAllLevelsRewardedBtn->GetComponent<engine::Button>()) {
            video->SetInteractable(!TopCanvas::IsTutorialRunning());
        }
    }
    // The new buttons were added after the ring, so it has to move behind them in sibling order
    // again to be drawn on top.
    ring_->Owner().SetAsLastSibling();
    // Progress used as an index names the level after the last finished one; when all are
    // finished, the last level is taken. An empty list gives -1, which ScrollTo ignores.
    ScrollTo(std::min(progress, count - 1), width);
}

void LevelSelectionRow::ScrollTo(int index, float width) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) {
        return;
    }
    // How far the strip can shift either way before its end comes inside the viewport: (2500 -
    // 1300) / 2 = 600.
    const float slack = std::max(0.0f, (width - engine::RectTransform::Of(*grid).SizeDelta().x) * 0.5f);
    const float x = engine::RectTransform::Of(*buttons_[static_cast<std::size_t>(index)]).AnchoredPosition().x;
    // Shifting by -x would centre the button, but the clamp keeps the strip's ends out of view.
    // Level 1 of ten is at -1035, so the strip stops at 600 instead of 1035.
    engine::RectTransform::Of(*content_).SetAnchoredPosition({std::clamp(-x, -slack, slack), 0.0f});
    if (scroller_ != nullptr) {
        // The limit depends on the number of levels, so it is handed over on each scroll.
        scroller_->maxX = slack;
        scroller_->SyncToStrip();
    }
}

void LevelSelectionRow::SetLevelLinks(int level) {
    if (level < 1 || level > static_cast<int>(buttons_.size())) {
        return;
    }
    engine::RectTransform& ring = engine::RectTransform::Of(ring_->Owner());
    ring.SetAnchoredPosition(
        engine::RectTransform::Of(*buttons_[static_cast<std::size_t>(level - 1)]).AnchoredPosition());
    ring_->SetFillAmount(0.0f);
    ring_->Owner().SetActive(true);
    // The link into a level belongs to the button before it. Level 1 has none, and only its ring
    // fills.
    fillers_ = LinksOutOf(level - 1);
    for (engine::Image* link : fillers_) {
        // A link that Refresh drew full is emptied too, so choosing a finished level plays the
        // same run.
        link->SetFillAmount(0.0f);
    }
}

void LevelSelectionRow::OnEnable() {
    // The flag keeps the handler from being added twice or removed without having been added.
    if (!subscribed_) {
        AdsController::UnlockAllLevelsEvent->Add(this, &LevelSelectionRow::UpdateLevelsAfter_RewardedVideo);
        subscribed_ = true;
    }
}

void LevelSelectionRow::OnDisable() {
    if (subscribed_) {
        AdsController::UnlockAllLevelsEvent->Remove(this, &LevelSelectionRow::UpdateLevelsAfter_RewardedVideo);
        subscribed_ = false;
    }
}

// Only asks for the video. The levels open when UnlockAllLevelsEvent calls
// UpdateLevelsAfter_RewardedVideo.
void LevelSelectionRow::WatchUnlockAllLevels() {
    AdsController::Get().ShowRewardedVideoAd(AdsController::kUnlockAllLevelsOption);
}

void LevelSelectionRow::UpdateLevelsAfter_RewardedVideo() {
    // The event names no mode, so it applies to the one last given to Refresh, and is ignored if
    // that mode has no unlock offer.
    if (!OffersUnlockAll(shownMode_)) {
        return;
    }
    const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(shownMode_).size());
    // Stores the level count as the progress, which makes LookOf return Finished for each level.
    engine::Preferences::Get().SetInt(PrefabManagerSO::getModeLevelsPrefsKey(shownMode_), count);
    engine::Log::Info("Every level of mode " + ToString(shownMode_) + " is open");
    Refresh(shownMode_);
}

void LevelSelectionRow::PlaceLevelOneHint() {
    if (levelOneHint == nullptr || !levelOneHint->Owner().ActiveSelf() || buttons_.empty() || content_ == nullptr) {
        return;
    }
    const engine::Vector2 gridAt = engine::RectTransform::Of(*grid).AnchoredPosition();
    // Adds up the grid, the scrolled strip and the button. With ten levels and the grid at x 0,
    // that is 0 + 600 - 1035 = -435 at the row's start.
    const float x = gridAt.x + engine::RectTransform::Of(*content_).AnchoredPosition().x +
                    engine::RectTransform::Of(*buttons_.front()).AnchoredPosition().x;
    levelOneHint->rest = {x, gridAt.y - kButtonSize * 0.5f};
}

void LevelSelectionRow::Update() {
    // Comes before the ring check, since the hint must follow the scrolling row even when no level
    // is chosen.
    PlaceLevelOneHint();
    if (ring_ == nullptr || !ring_->Owner().ActiveSelf()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (ring_->FillAmount() < kFull) {
        // Adds 1 per second, so the ring takes about a second, and a link at twice the rate about
        // half of one.
        ring_->SetFillAmount(std::min(1.0f, ring_->FillAmount() + dt * kFillerSpeed * 0.5f));
    }
    for (engine::Image* link : fillers_) {
        if (link->FillAmount() < kFull) {
            link->SetFillAmount(std::min(1.0f, link->FillAmount() + dt * kFillerSpeed));
            // One link advances per frame, so several would fill one after another.
            break;
        }
    }
}

}  // namespace game
