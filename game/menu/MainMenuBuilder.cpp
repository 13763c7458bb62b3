/*
 * Builds the whole menu under one canvas and wires its parts together. The object holding the
 * state keeper and the controller is created first but kept inactive, because the panel builders
 * need pointers to both. Panels are then built, given their video buttons and offers, and hidden;
 * overlays are only registered or stored as templates. Waking that object is the last step, after
 * which the start-up handler decides which panel appears. The order of creation also decides what
 * is drawn over what, so moving a build call can change the layering.
 */
#include "game/menu/MainMenuBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/ConsentFlow.h"
#include "game/menu/DailyRewardsInterface.h"
#include "game/menu/DailyTaskEngineInterface.h"
#include "game/menu/ExitPanel.h"
#include "game/menu/GooglePlayPanelScript.h"
#include "game/menu/GunSelectionPanel.h"
#include "game/menu/LevelSelectionPanel.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MatchesPanel.h"
#include "game/menu/MenuNotice.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/MenuRewardedButtons.h"
#include "game/menu/MenuTutorialBuilder.h"
#include "game/menu/ModeBuyPanel.h"
#include "game/menu/ModeSelectionPanel.h"
#include "game/menu/OfferSlide.h"
#include "game/menu/PlayTimePanel.h"
#include "game/menu/RateUsPanel.h"
#include "game/menu/RewardedVideoCards.h"
#include "game/menu/SettingsPanel.h"
#include "game/menu/StorePanel.h"
#include "game/menu/TopIconBar.h"
#include "game/menu/WheelPanel.h"
#include "game/panels/ads/bannaAd.h"

namespace game {

namespace {

void RegisterOverlays(engine::TemplateLibrary& library) {
    // Pairs a name with the function that builds the overlay, so none of the four is built at this
    // point.
    library.Register(engine::Template("ExitPanel", BuildExitPanel));
    library.Register(engine::Template("SettingsPanel", BuildSettingsPanel));
    library.Register(engine::Template("RateUsPanelPrefab", BuildRateUsPanel));
    library.Register(engine::Template("GooglePlaySignInPanel", BuildGooglePlayPanel));
}

engine::AudioSource* AddSound(engine::GameObject& parent, const char* name) {
    // Each sound gets a child object with its own source, so a button sound doesn't have to take
    // over the source playing the music.
    auto* source = engine::GameObject::Create(name, &parent)->AddComponent<engine::AudioSource>();
    // Playback waits for an explicit Play; the menu music gets its volume from StartMusic first.
    source->playOnAwake = false;
    return source;
}

}  // namespace

void BuildMainMenu(engine::GameObject& canvas) {
    engine::TemplateLibrary& library = engine::Runtime::Current()->Templates();
    // Goes before ResolveTemplates, so the library passed to the catalogue already holds these
    // overlays.
    RegisterOverlays(library);
    GameData::Current().catalogue.ResolveTemplates(library);

    // A light veil over the stand behind keeps the titles and buttons readable whatever the sky does.
    ui::AddImage(*ui::AddStretched(canvas, "Veil"), {0.0f, 0.01f, 0.03f, 0.35f})->SetRaycastTarget(false);

    // Both wake only once every panel is wired: their first frames and notifications reach a finished menu.
    engine::GameObject* brain = engine::GameObject::Create("MainMenuControl", &canvas);
    brain->SetActive(false);
    auto* keeper = brain->AddComponent<MainMenuAutonomous>();
    auto* control = brain->AddComponent<MainMenuControl>();
    keeper->MenuMusic = AddSound(*brain, "MenuMusic");
    keeper->MenuMusic->SetClip(SoundLibrary::Get(SoundId::MusicLoop));
    keeper->MenuMusic->SetLoop(true);
    // Both components share one source, so a change made through either pointer affects the same
    // music.
    control->MenuMusic = keeper->MenuMusic;
    control->Audio_BtnFwd = AddSound(*brain, "Audio_BtnFwd");
    control->Audio_BtnBwd = AddSound(*brain, "Audio_BtnBwd");

    const ConsentShareSettings& services = GameData::Current().consentShare;
    keeper->shareSubject = Caption(TextId::ShareSubject);
    keeper->gameURL = services.storeAddress;
    keeper->referrer = services.shareReferrer;
    // The main panel has to exist before the ad component, the video buttons and the offers are
    // attached to it below.
    control->MainMenu = BuildMainPanel(canvas, *keeper);
    control->MainMenu->AddComponent<bannaAd>();
    control->GunSelection = BuildGunSelectionPanel(canvas, *control);
    control->ModeSelection = BuildModeSelectionPanel(canvas, *control);
    control->LevelSelection = BuildLevelSelectionPanel(canvas, *control);
    control->MultiPlayerMatches = BuildMatchesPanel(canvas, *control);
    // Held in a local so that it can be hidden with the other panels at the end.
    engine::GameObject* modeBuying = BuildModeBuyPanel(canvas, *control);
    control->StorePanel = BuildStorePanel(canvas, *control);
    auto* rewarded = brain->AddComponent<MenuRewardedButtons>();
    // The result of Find is dereferenced directly, so the main panel must have a child named
    // "Card"; the same holds for the gun panel below. Renaming that child in a panel builder
    // breaks the menu's construction here.
    AddMainPanelVideos(*control->MainMenu->Find("Card"), *rewarded);
    // Beside the play-time button, clear of the row above and the quit button below.
    BuildOffersCarousel(*control->MainMenu->Find("Card"), {580.0f, -322.0f}, {620.0f, 96.0f}, control->offerSlides);
    AddGunPanelTrio(*control->GunSelection->Find("Card"), *rewarded);
    // Picks the coins tab by its type and not by its position, so reordering the tabs doesn't move
    // the video cards to another one.
    for (const StoreTabGroups& tab : control->storeTabGroups) {
        if (tab.tabType == StoreTabs::tabBtnCoins) {
            BuildStoreVideoCards(*tab.tabPanel, *rewarded);
        }
    }
    // The wheel and play-time panels are kept as templates, unlike the panels built above, so they
    // are absent from the list of objects to hide.
    control->FreeSpinPanel = engine::Template("FreeSpinPanel", BuildWheelPanel);
    control->PlayTimePanel = engine::Template("PlayTimePanel", BuildPlayTimePanel);
    BuildTopIconBar(canvas, *control);
    BuildMenuTutorial(canvas, *brain, *control);
    // Over the top bar, like the overlays placed later.
    control->DailyRewardsPanel = ui::AddNode(canvas, "DailyRewardsPanel");
    // Switched off before its content is built, so components added under it don't wake half
    // wired. The daily tasks panel follows the same order.
    control->DailyRewardsPanel->SetActive(false);
    DailyRewardsInterface::Build(*control->DailyRewardsPanel);
    control->DailyTasksPanel = ui::AddNode(canvas, "DailyTaskEngineCanvas");
    control->DailyTasksPanel->SetActive(false);
    DailyTaskEngineInterface::Build(*control->DailyTasksPanel);
    control->overlayParent = &canvas;
    // Nothing shows until the start-up handler opens the panel the player should see.
    for (engine::GameObject* panel : {control->MainMenu, control->GunSelection, control->ModeSelection,
                                      control->LevelSelection, control->MultiPlayerMatches, control->StorePanel,
                                      control->DailyRewardsPanel, control->DailyTasksPanel, modeBuying}) {
        panel->SetActive(false);
    }
    // Built after the panels, so it lies over them, and set before the keeper wakes.
    keeper->notice = MenuNotice::Build(canvas);
    // Sits on an object of its own outside the hidden panels, so showing and hiding panels doesn't
    // switch it on or off.
    engine::GameObject::Create("ConsentFlow", &canvas)->AddComponent<ConsentFlow>()->testDeviceHashes =
        services.testDeviceHashes;
    // From here both components register themselves and the controller subscribes. The keeper's
    // start-up then runs its checks and ends with the event that opens a panel.
    brain->SetActive(true);
}

}  // namespace game
