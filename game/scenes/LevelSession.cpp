/*
 * Assembles the level controller with everything it reads, then wakes it. Templates come first,
 * because the catalogue is resolved against the template library. The controller is then created
 * on an inactive object and given its marker, HUD, sounds, texts and icons. Activating that object
 * at the end starts the level, so whatever the controller needs while waking has to be assigned
 * before then.
 */
#include "game/scenes/LevelSession.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"
#include "game/core/GunNames.h"
#include "game/level/LevelManager.h"
#include "game/match/GunsBase.h"
#include "game/panels/Hud.h"
#include "game/panels/level/LevelPanels.h"
#include "game/shooting/LevelTemplates.h"

namespace game {

namespace {

// Has to match the number of GunNames values: a gun added to the enum gets no icon in GunSprites
// until this is raised.
constexpr int kGunCount = 10;

// A glowing bead floating over a bottle, so a hesitating player sees what is left to shoot.
engine::Template GlowMarker() {
    // The closure below holds the mesh by shared pointer, so every marker made from the template
    // draws the same bead and the mesh lives as long as the template does.
    auto bead = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Sphere(0.06f, 12, 8));
    engine::Material glow;
    glow.color = {1.0f, 0.9f, 0.3f, 1.0f};
    glow.emission = {1.0f, 0.8f, 0.2f, 1.0f};
    return engine::Template("GlowPointer", [bead, glow](engine::GameObject& root) {
        root.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        root.AddComponent<engine::MeshRenderer>(bead, glow);
    });
}

engine::Sprite Icon(const std::string& name) {
    // An unregistered name yields a default sprite, so a missing icon does not stop the level from
    // being built.
    const engine::Sprite* sprite = engine::SpriteRegistry::Find(name);
    return sprite != nullptr ? *sprite : engine::Sprite{};
}

// What the fail panel and the continue offer say for each way of losing.
void FillFailureRecords(LevelManager& manager, const GameTexts& texts) {
    struct Record {
        FailureType type;
        const char* icon;
    };
    static constexpr Record kRecords[] = {
        {FailureType::TargetNotAchieved, "cross"}, {FailureType::TimesUp, "time"},
        {FailureType::OutOfAmmo, "ammo"},          {FailureType::AutoShoot, "crosshair"},
        {FailureType::HostageKilled, "hostage"},
    };
    // Emptied first, so the list holds exactly one entry per record above, in that order.
    manager.failureMsgsIcons.clear();
    for (const Record& record : kRecords) {
        const FailOfferText offer = texts.FailOffer(record.type);
        manager.failureMsgsIcons.push_back(
            {record.type, Icon(record.icon), texts.FailureText(record.type), offer.title, offer.iconText});
    }
}

void FillEndOfLevelData(LevelManager& manager, const GameData& data) {
    FillFailureRecords(manager, data.texts);
    manager.loadingTips = data.texts.loadingTips;
    manager.feedbackRecipient = data.texts.feedback.address;
    manager.feedbackSubject = data.texts.feedback.subject;
    manager.feedbackText = data.texts.feedback.text;
    manager.badgesStrings = {Icon("badge_1"), Icon("badge_2"), Icon("badge_3")};
    manager.GunSprites.clear();
    // Gun 0 gets no entry, which shifts the list by one: the icon of gun n sits at index n - 1, so
    // gun 3 is found at index 2 and the list ends with nine sprites.
    for (int gun = 1; gun < kGunCount; ++gun) {
        manager.GunSprites.push_back(Icon("gun_" + std::string(ToString(static_cast<GunNames>(gun)))));
    }
}

}  // namespace

LevelManager* BuildLevelSession(engine::GameObject* parent) {
    engine::TemplateLibrary& library = engine::Runtime::Current()->Templates();
    RegisterLevelTemplates(library);
    RegisterLevelPanels(library);
    GameData& data = GameData::Current();
    BuildBottleTemplates(data);
    // Comes after the registrations above, since it looks templates up in the library they fill.
    data.catalogue.ResolveTemplates(library);

    // The controller wakes only once its HUD is wired, since placing the level already writes to it.
    engine::GameObject* session = engine::GameObject::Create("LevelManager", parent);
    session->SetActive(false);
    auto* manager = session->AddComponent<LevelManager>();
    manager->GlowPointerPref = GlowMarker();
    BuildHud(*session, *manager);
    // Each sound gets its own child object and source under the session, so one can play without
    // cutting off another.
    auto addSound = [&](const char* name, SoundId sound) {
        auto* source = engine::GameObject::Create(name, session)->AddComponent<engine::AudioSource>();
        source->SetClip(SoundLibrary::Get(sound));
        // Otherwise all these sources would sound together when the session is activated below.
        source->playOnAwake = false;
        return source;
    };
    manager->AudioScoreUpdate = addSound("ScoreSound", SoundId::Coins);
    manager->cheersAudioSource = addSound("CheersSound", SoundId::Cheers);
    manager->GameMusic = addSound("GameMusic", SoundId::MusicLoop);
    manager->GameMusic->SetLoop(true);
    manager->AudioTimer = addSound("TimerSound", SoundId::TimerTick);
    manager->AudioLevelEnd = addSound("LevelEndSound", SoundId::WinJingle);
    manager->AudioCoinsUpdate = addSound("CoinsSound", SoundId::Coins);
    manager->AudioUnlockItemPanel = addSound("UnlockSound", SoundId::UnlockJingle);
    manager->Audio_BtnFWD = addSound("ButtonForwardSound", SoundId::ButtonForward);
    manager->AudioBtnBWD = addSound("ButtonBackSound", SoundId::ButtonBack);
    manager->as_Reload = addSound("ReloadSound", SoundId::Reload);
    manager->AS_ImpactAudio = addSound("ImpactSound", SoundId::WoodHit);
    manager->Audio_InApp = addSound("InAppSound", SoundId::UnlockJingle);
    manager->FireAudioSource = addSound("FireSound", SoundId::ShotHandgun);
    manager->FailureAudClp = SoundLibrary::Get(SoundId::FailJingle);
    manager->WatchVideoPanelClip = SoundLibrary::Get(SoundId::ButtonForward);
    FillEndOfLevelData(*manager, data);
    session->AddComponent<GunsBase>();
    // Wakes the controller, GunsBase and the sources together. A field set after this line, as
    // BuildMapScene does with mapObject, is not yet there during Awake.
    session->SetActive(true);
    return manager;
}

}  // namespace game
