#include "game/scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/OfferTypes.h"
#include "game/core/TopCanvas.h"
#include "game/core/UiKit.h"
#include "game/panels/OfferPanels.h"
#include "game/scenes/SplashLoad.h"
#include "game/scenes/StartBackdrop.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteServerAds.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// The bar fills at one unit a second; four units keep the loading panel up
// for four seconds, longer than any wait between showing it and the next
// scene appearing, so the panel covers the whole change.
constexpr float kLoadingBarRange = 4.0f;
// The loading panel covers every scene, whatever they draw.
constexpr int kSessionRootSortOrder = 100;

constexpr Color kNight = Color::FromBytes(14, 20, 36);
constexpr Color kDusk = Color::FromBytes(30, 42, 70);
constexpr Color kBrass = Color::FromBytes(255, 190, 60);
constexpr Color kPaper = Color::FromBytes(236, 230, 214);

// The player hears once per session that nothing will be kept.
engine::ProcessStatic<bool> saveWarningShown{false};

engine::Slider* BuildLoadingBar(GameObject& panel) {
    GameObject* bar = ui::AddPlaced(panel, "LoadingBar", {0.5f, 0.0f}, {0.0f, 170.0f}, {1100.0f, 34.0f});
    ui::AddImage(*ui::AddStretched(*bar, "Track"), Color::FromBytes(8, 10, 18, 220));
    GameObject* fillArea = ui::AddStretched(*bar, "FillArea", 5.0f);
    GameObject* fill = ui::AddStretched(*fillArea, "Fill");
    ui::AddImage(*fill, kBrass);
    GameObject* handleArea = ui::AddStretched(*bar, "HandleArea");
    GameObject* bullet = ui::AddPlaced(*handleArea, "Bullet", {0.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    ui::AddImage(*bullet, Color::White(), "bullet");

    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(kLoadingBarRange);
    slider->SetFillRect(&engine::RectTransform::Of(*fill));
    slider->SetHandleRect(&engine::RectTransform::Of(*bullet));
    return slider;
}

void BuildSessionRoot() {
    GameObject* root = GameObject::Create("TopCanvas");
    ui::AddCanvas(*root, kSessionRootSortOrder);
    GameObject* panel = ui::AddStretched(*root, "LoadingPanel");
    ui::AddImage(*panel, kNight);
    auto* background = ui::AddImage(*ui::AddStretched(*panel, "Background", 0.0f), kDusk.WithAlpha(0.6f));
    ui::AddText(*ui::AddPlaced(*panel, "Heading", {0.5f, 0.5f}, {0.0f, 60.0f}, {1200.0f, 140.0f}),
                Caption(TextId::SplashLoading), 96.0f, kPaper, TextAnchor::MiddleCenter, true);
    auto* tips = ui::AddText(*ui::AddPlaced(*panel, "Tips", {0.5f, 0.0f}, {0.0f, 260.0f}, {1400.0f, 90.0f}), "", 36.0f,
                             kPaper.WithAlpha(0.85f));
    tips->SetWrap(true);
    engine::Slider* slider = BuildLoadingBar(*panel);
    panel->SetActive(false);
    // Offers come over any screen but under the loading panel, which covers everything while a scene changes.
    GameObject* offers = ui::AddStretched(*root, "OfferPlacementPanel");
    offers->SetAsFirstSibling();

    auto* topCanvas = root->AddComponent<TopCanvas>();
    topCanvas->LoadingPanel = panel;
    topCanvas->loadingSlider = slider;
    topCanvas->loadingTips = tips;
    topCanvas->LoadingBGImg = background;
    topCanvas->MultiPlayerMatchFee = GameData::Current().rewards.matchFees;
    topCanvas->leaderboardID = GameData::Current().gameService.leaderboard;
    topCanvas->achievementsString = GameData::Current().gameService.service.achievements;
    topCanvas->GooglePlayGamesRewards = GameData::Current().rewards.achievementRewards;
    topCanvas->offers.OfferPlacementPanel = offers;
    engine::TemplateLibrary& library = engine::Runtime::Current()->Templates();
    RegisterOfferPanels(library);
    for (int kind = 0; kind < kOfferKindCount; ++kind) {
        topCanvas->offers.templates[static_cast<std::size_t>(kind)] =
            library.Find(OfferTemplateName(static_cast<OfferKind>(kind)));
    }
}

void BuildStartScreen() {
    GameObject* screen = GameObject::Create("StartScreen");
    ui::AddCanvas(*screen, 0);
    // A dark band behind the title keeps it readable over the lit scene.
    ui::AddImage(*ui::AddPlaced(*screen, "TitleBand", {0.5f, 0.5f}, {0.0f, 250.0f}, {4000.0f, 400.0f}),
                 kNight.WithAlpha(0.55f));
    ui::AddText(*ui::AddPlaced(*screen, "Title", {0.5f, 0.5f}, {0.0f, 290.0f}, {1600.0f, 220.0f}),
                Caption(TextId::SplashTitle), 180.0f, kBrass, TextAnchor::MiddleCenter, true);
    ui::AddText(*ui::AddPlaced(*screen, "Tagline", {0.5f, 0.5f}, {0.0f, 130.0f}, {1600.0f, 80.0f}),
                Caption(TextId::SplashTagline), 44.0f, kPaper.WithAlpha(0.8f));
    auto* version = ui::AddText(*ui::AddPlaced(*screen, "Version", {1.0f, 0.0f}, {-300.0f, 50.0f}, {560.0f, 60.0f}), "",
                                30.0f, kPaper.WithAlpha(0.7f), TextAnchor::MiddleRight);
    auto* splash = screen->AddComponent<SplashLoad>();
    splash->VersionText = version;
    if (!engine::Preferences::Get().IsPersistent() && !saveWarningShown.Get()) {
        saveWarningShown = true;
        ui::AddText(*ui::AddPlaced(*screen, "SaveWarning", {0.5f, 1.0f}, {0.0f, -70.0f}, {1700.0f, 80.0f}),
                    Caption(TextId::SplashSaveWarning), 34.0f, Color::FromBytes(255, 120, 100));
    }
}

}  // namespace

void BuildSplashScene() {
    // The start-up waits several seconds anyway: time enough to make every sound before the menu needs one.
    SoundLibrary::PrepareAll();
    BuildStartBackdrop();
    BuildSessionRoot();
    BuildStartScreen();
    // They live for the whole run; a second start-up finds them already there.
    AdsController::Get();
    AnalyticsManager::Get();
    RemoteServerAds::Get();
}

}  // namespace game
