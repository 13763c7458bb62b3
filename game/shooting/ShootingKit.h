#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The clips played when a surface of one physics material is struck; matched by the material's name containing
// `physicMat`.
struct PhysicMatSound {
    std::string physicMat;
    std::vector<engine::ClipHandle> audioClips;
};

// What a level scene lends its guns and targets: impact and hole effects, the explosion, the surface sounds,
// the sound sources and the crosshair. One per level; guns make a default one when the scene has none.
class ShootingKit : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<ShootingKit>> Instance{};

    engine::Template impactSmoke;
    engine::Template bulletHole;
    engine::Template explosion;
    // Entry 0 is the plain surface, used when a struck collider has no material.
    std::vector<PhysicMatSound> physicMatSounds;
    std::vector<engine::ClipHandle> explosionClips;
    engine::AudioSource* impactSource = nullptr;
    engine::AudioSource* reloadSource = nullptr;

    // The crosshair the HUD shows, tinted by what it is on; none in a scene without a HUD.
    engine::Ref<engine::Image> crosshair;
    engine::Ref<engine::GameObject> hostageWarning;
    engine::Color defaultAimColor = engine::Color::White();
    engine::Color bodyAimColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color neckAimColor{0.2f, 1.0f, 0.3f, 1.0f};
    engine::Color hostageAimColor{1.0f, 0.15f, 0.15f, 1.0f};

    // The level's kit, made with the game's own effects and sounds on first use.
    static ShootingKit& Get();
    // The procedural effects and sounds every level uses unless it brings its own.
    void UseDefaults();
    // Plays one clip of `clips` at random after `delay` seconds of game time; nothing when the list is empty.
    void PlayRandom(engine::AudioSource* source, const std::vector<engine::ClipHandle>& clips, float delay);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        double due = 0.0;
        engine::AudioSource* source = nullptr;
        engine::ClipHandle clip;
    };
    std::vector<Pending> pending_;
};

}  // namespace game
