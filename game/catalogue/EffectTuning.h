#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// A value picked anew each time between the two.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// What is left of a shot bottle or prop: a burst of particles in the broken thing's colour and a handful of
// tumbling pieces thrown out from where it stood.
struct ShatterTuning {
    // Its colours are the broken thing's, fading out.
    engine::ParticleBurst burst;
    // Glass also throws off bright glints, in colours of their own, that catch the eye for a moment.
    engine::ParticleBurst glints;
    int pieces = 0;
    float pieceSize = 0.0f;
    // Props break into bigger pieces than glass does.
    float propPieceSize = 0.0f;
    // Of the pieces and of the whole effect.
    float lifeTime = 0.0f;
    // A piece starts up to `pieceSpread` to either side and up to `pieceRise` above where the thing stood, scaled
    // by a factor from `pieceScale`, and leaves at up to `pieceSideSpeed` sideways and `pieceUpSpeed` upwards.
    float pieceSpread = 0.0f;
    float pieceRise = 0.0f;
    FloatRange pieceScale;
    float pieceSideSpeed = 0.0f;
    FloatRange pieceUpSpeed;
};

// A loose bit flying off: a spent casing, a shard.
struct FlyingPieceTuning {
    float gravity = 0.0f;
    // It tumbles end over end at this rate and rolls at this share of it.
    float spinDegreesPerSecond = 0.0f;
    float rollPerSpin = 0.0f;
    // A casing's; a shard lives as long as its shatter.
    float lifeTime = 0.0f;
};

// The view's jolt at each shot: degrees it turns up, and more when the shot strikes home, a share of that turned
// to a random side, and the seconds it takes to reach the top and to be back at rest.
struct CameraKickTuning {
    float shotDegrees = 0.0f;
    float hitDegrees = 0.0f;
    float sideShare = 0.0f;
    float riseSeconds = 0.0f;
    float seconds = 0.0f;
};

// The celebration over a won level: confetti raining down and sparkles flashing, all in real time.
struct ConfettiTuning {
    int pieces = 0;
    std::vector<engine::Color> colours;
    // Every so many pieces is a round dot rather than a strip.
    int dotEvery = 1;
    engine::Vector2 dotSize;
    engine::Vector2 stripSize;
    // The fall, the wait before it and a turn of the flutter.
    FloatRange fallSeconds;
    FloatRange delaySeconds;
    FloatRange flutterSeconds;
    // How far above the screen a piece starts at most and how far it drifts to either side as it falls.
    float startRise = 0.0f;
    float drift = 0.0f;
    // The width a fluttering piece narrows to, as a share of its own.
    float flutterWidth = 0.0f;
    // A piece fades out over the last of its fall.
    float fadeSeconds = 0.0f;
    int sparkles = 0;
    engine::Color sparkleColour;
    // The sparkles come in four sizes, from `sparkleSize` up by `sparkleSizeStep` each.
    float sparkleSize = 0.0f;
    float sparkleSizeStep = 0.0f;
    FloatRange sparkleGrowSeconds;
    FloatRange sparkleDelaySeconds;
    // Then the overlay closes itself.
    float showSeconds = 0.0f;
};

// How the effects look, as effects.json has them. A value the file lacks or gets wrong is reported and reads as the
// least its range allows, so a broken effect shows less or nothing at all and the game plays on as before.
struct EffectTuning {
    // Where a shot lands, a barrel going up, and a gun model's muzzle when it brings no flash of its own.
    std::vector<engine::ParticleBurst> impactSmoke;
    std::vector<engine::ParticleBurst> explosion;
    std::vector<engine::ParticleBurst> muzzleFlash;
    ShatterTuning shatter;
    CameraKickTuning cameraKick;
    FlyingPieceTuning flyingPiece;
    // How fast a casing leaves the port, in metres per second.
    float shellSpeed = 0.0f;
    ConfettiTuning confetti;
};

}  // namespace game
