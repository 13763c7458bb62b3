/*
 * Assembles a playable level session under a parent object and returns its controller. Templates
 * are prepared first, then the session object is built while inactive, given its HUD and sounds,
 * and switched on as the last step. The returned manager is a component of that object.
 */
#include "game/level/LevelSession.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/panels/Hud.h"

namespace game {

namespace {

// A glowing bead floating over a bottle, so a hesitating player sees what is left to shoot.
engine::Template GlowMarker() {
    auto bead = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Sphere(0.06f, 12, 8));
    engine::Material glow;
    glow.color = {1.0f, 0.9f, 0.3f, 1.0f};
    glow.emission = {1.0f, 0.8f, 0.2f, 1.0f};
    // The mesh is built once and captured by shared pointer, so the beads made from this template
    // share it.
    return engine::Template("GlowPointer", [bead, glow](engine::GameObject& root) {
        root.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        root.AddComponent<engine::MeshRenderer>(bead, glow);
    });
}

}  // namespace

LevelManager* BuildLevelSession(engine::GameObject* parent) {
    engine::TemplateLibrary& library = engine::Runtime::Current()->Templates();
    RegisterLevelTemplates(library);
    // The level and bottle templates are prepared before the catalogue is resolved against the
    // library.
    GameData& data = GameData::Current();
    BuildBottleTemplates(data);
    data.catalogue.ResolveTemplates(library);

    // The controller wakes only once its HUD is wired, since placing the level already writes to it.
    engine::GameObject* session = engine::GameObject::Create("LevelManager", parent);
    session->SetActive(false);
    auto* manager = session->AddComponent<LevelManager>();
    manager->GlowPointerPref = GlowMarker();
    BuildHud(*session, *manager);
    auto addSound = [&](const char* name, SoundId sound) {
        auto* source = engine::GameObject::Create(name, session)->AddComponent<engine::AudioSource>();
        source->SetClip(SoundLibrary::Get(sound));
        // Switching the session on must not play the sound; it waits for the manager to start it.
        source->playOnAwake = false;
        return source;
    };
    manager->AudioScoreUpdate = addSound("ScoreSound", SoundId::Coins);
    manager->cheersAudioSource = addSound("CheersSound", SoundId::Cheers);
    session->SetActive(true);
    return manager;
}

}  // namespace game
