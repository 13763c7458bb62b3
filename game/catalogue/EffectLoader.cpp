/*
 * Reads effects.json into GameData::effects, from particle bursts to confetti. LoadEffects opens
 * the file's root and hands each nested object to its own reader, and those readers share the
 * small helpers for ranges, sizes and colours. Each helper returns a plain fallback when its field
 * does not yield a usable value, so the readers go on through the remaining fields. What has been
 * read is kept piece by piece, with no check at the end that drops the whole set.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataColor.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// Bounds the confetti pieces, the dot spacing and the sparkles as well as a burst's count, so a
// change here moves all of them.
constexpr int kMaxParticles = 500;
constexpr int kMaxPieces = 100;
// Also the limit for a burst's drag, and in both directions for the upward speed of shatter
// pieces.
constexpr float kMaxSpeed = 100.0f;
constexpr float kMaxGravity = 100.0f;
constexpr float kMaxSeconds = 60.0f;
// Shared by particle sizes, piece sizes, the spread and rise of shatter pieces and their scale
// factor.
constexpr float kMaxSize = 10.0f;
constexpr float kMaxSpin = 10'000.0f;
// A kick is a jolt, not a turn of the view: past a few degrees and a second it would throw the player off the target.
constexpr float kMaxKickDegrees = 5.0f;
constexpr float kMaxKickSeconds = 1.0f;
// Reference-canvas units, for the confetti.
constexpr float kMaxCanvas = 2000.0f;
// The order is part of the rule: ReadBurst casts a name's position here straight to
// engine::ParticleShape, so the two must list the shapes alike.
constexpr std::array<std::string_view, 3> kShapes{"Puff", "Spark", "Shard"};

// Gives 0 to 0 unless the field yields exactly two values in rising order. Equal values pass, so
// [2, 2] is a fixed value, while [3, 1] is reported and becomes 0 to 0.
FloatRange ReadRange(engine::DataEntry& entry, std::string_view field, float min, float max) {
    const std::vector<float> pair = entry.FloatList(field, 2, min, max);
    // The size is checked before either element is touched, as indexing a shorter list would read
    // past its end.
    if (pair.size() != 2) {
        return {};
    }
    if (pair[0] > pair[1]) {
        entry.Report(field, "expected the lower value first");
        return {};
    }
    return {pair[0], pair[1]};
}

engine::Vector2 ReadSize(engine::DataEntry& entry, std::string_view field) {
    const std::vector<float> size = entry.FloatList(field, 2, 0.0f, kMaxCanvas);
    return size.size() == 2 ? engine::Vector2{size[0], size[1]} : engine::Vector2{};
}

// Callers get a colour in every case: ReadColor reports the problem and Color::Clear() stands in
// for the value.
engine::Color ReadColour(engine::DataEntry& entry, std::string_view field) {
    return ReadColor(entry, field).value_or(engine::Color::Clear());
}

// A burst with no colours of its own takes the colour of what it comes from.
engine::ParticleBurst ReadBurst(engine::DataEntry& entry, bool coloured) {
    engine::ParticleBurst burst;
    burst.count = entry.Int("count", 0, kMaxParticles);
    // Choice gives a negative index when no name matches, and max turns that into 0, the first
    // shape, so the cast never sees a negative number.
    burst.shape = static_cast<engine::ParticleShape>(std::max(0, entry.Choice("shape", kShapes)));
    const FloatRange speed = ReadRange(entry, "speed", 0.0f, kMaxSpeed);
    burst.speedMin = speed.min;
    burst.speedMax = speed.max;
    burst.spread = entry.Float("spread", 0.0f, 1.0f);
    burst.gravity = entry.Float("gravity", -kMaxGravity, kMaxGravity);
    burst.drag = entry.Float("drag", 0.0f, kMaxSpeed);
    const FloatRange lifetime = ReadRange(entry, "lifetime", 0.0f, kMaxSeconds);
    burst.lifetimeMin = lifetime.min;
    burst.lifetimeMax = lifetime.max;
    // These two are a start and an end, not a lower and an upper bound, so ReadRange would be
    // wrong here: [0.5, 0.1] is a valid burst that shrinks.
    const std::vector<float> size = entry.FloatList("size", 2, 0.0f, kMaxSize);
    burst.startSize = size.size() == 2 ? size[0] : 0.0f;
    burst.endSize = size.size() == 2 ? size[1] : 0.0f;
    // Without colours of its own the burst keeps the default ones, and the two colour fields are
    // not even looked up, so their absence is no problem.
    if (coloured) {
        burst.startColor = ReadColour(entry, "color");
        burst.endColor = ReadColour(entry, "endColor");
    }
    return burst;
}

std::vector<engine::ParticleBurst> ReadBursts(engine::DataEntry& file, std::string_view field,
                                              engine::DataProblems& problems) {
    const engine::JsonValue list = file.List(field);
    std::vector<engine::ParticleBurst> bursts;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // The label starts every problem line of this entry and counts from 1, so the first item
        // of the explosion list is "effects.json: explosion entry 1".
        engine::DataEntry entry(list.At(i), "effects.json: " + std::string(field) + " entry " + std::to_string(i + 1),
                                problems);
        // Added whether or not the entry had problems, so the result has as many bursts as the
        // list has items.
        bursts.push_back(ReadBurst(entry, true));
    }
    return bursts;
}

ShatterTuning ReadShatter(engine::DataEntry entry) {
    ShatterTuning shatter;
    // Both bursts go through ReadBurst, which needs an entry it can take by reference, hence the
    // named variables.
    engine::DataEntry burst = entry.Object("burst");
    shatter.burst = ReadBurst(burst, false);
    engine::DataEntry glints = entry.Object("glints");
    shatter.glints = ReadBurst(glints, true);
    shatter.pieces = entry.Int("pieces", 0, kMaxPieces);
    shatter.pieceSize = entry.Float("pieceSize", 0.0f, kMaxSize);
    shatter.propPieceSize = entry.Float("propPieceSize", 0.0f, kMaxSize);
    shatter.lifeTime = entry.Float("lifeTime", 0.0f, kMaxSeconds);
    shatter.pieceSpread = entry.Float("pieceSpread", 0.0f, kMaxSize);
    shatter.pieceRise = entry.Float("pieceRise", 0.0f, kMaxSize);
    shatter.pieceScale = ReadRange(entry, "pieceScale", 0.0f, kMaxSize);
    shatter.pieceSideSpeed = entry.Float("pieceSideSpeed", 0.0f, kMaxSpeed);
    // The only range here that may go below zero, so a piece can also be thrown downwards.
    shatter.pieceUpSpeed = ReadRange(entry, "pieceUpSpeed", -kMaxSpeed, kMaxSpeed);
    return shatter;
}

FlyingPieceTuning ReadFlyingPiece(engine::DataEntry entry) {
    // The values fill FlyingPieceTuning by position, so this order must stay that of its fields.
    // Braces also make the reads run from left to right.
    return {entry.Float("gravity", -kMaxGravity, kMaxGravity), entry.Float("spinDegreesPerSecond", 0.0f, kMaxSpin),
            entry.Float("rollPerSpin", 0.0f, 1.0f), entry.Float("lifeTime", 0.0f, kMaxSeconds)};
}

// A bad item is reported by its place in the list, counted from 1, and skipped. The result can
// therefore be shorter than the list: three items with a bad second one give two colours.
std::vector<engine::Color> ReadColours(engine::DataEntry& entry, std::string_view field) {
    const engine::JsonValue list = entry.List(field);
    std::vector<engine::Color> colours;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (const std::optional<engine::Color> colour = ColorOf(list.At(i))) {
            colours.push_back(*colour);
        } else {
            entry.Report(field, "item " + std::to_string(i + 1) + ": " + ColorExpected(list.At(i)));
        }
    }
    return colours;
}

ConfettiTuning ReadConfetti(engine::DataEntry entry) {
    ConfettiTuning confetti;
    confetti.pieces = entry.Int("pieces", 0, kMaxParticles);
    confetti.colours = ReadColours(entry, "colours");
    // The least is 1 and not 0, because a dot at every zeroth piece has no meaning.
    confetti.dotEvery = entry.Int("dotEvery", 1, kMaxParticles);
    confetti.dotSize = ReadSize(entry, "dotSize");
    confetti.stripSize = ReadSize(entry, "stripSize");
    confetti.fallSeconds = ReadRange(entry, "fallSeconds", 0.0f, kMaxSeconds);
    confetti.delaySeconds = ReadRange(entry, "delaySeconds", 0.0f, kMaxSeconds);
    confetti.flutterSeconds = ReadRange(entry, "flutterSeconds", 0.0f, kMaxSeconds);
    confetti.startRise = entry.Float("startRise", 0.0f, kMaxCanvas);
    confetti.drift = entry.Float("drift", 0.0f, kMaxCanvas);
    confetti.flutterWidth = entry.Float("flutterWidth", 0.0f, 1.0f);
    confetti.fadeSeconds = entry.Float("fadeSeconds", 0.0f, kMaxSeconds);
    confetti.sparkles = entry.Int("sparkles", 0, kMaxParticles);
    confetti.sparkleColour = ReadColour(entry, "sparkleColour");
    confetti.sparkleSize = entry.Float("sparkleSize", 0.0f, kMaxCanvas);
    confetti.sparkleSizeStep = entry.Float("sparkleSizeStep", 0.0f, kMaxCanvas);
    confetti.sparkleGrowSeconds = ReadRange(entry, "sparkleGrowSeconds", 0.0f, kMaxSeconds);
    confetti.sparkleDelaySeconds = ReadRange(entry, "sparkleDelaySeconds", 0.0f, kMaxSeconds);
    confetti.showSeconds = entry.Float("showSeconds", 0.0f, kMaxSeconds);
    return confetti;
}

CameraKickTuning ReadCameraKick(engine::DataEntry entry) {
    CameraKickTuning kick;
    kick.shotDegrees = entry.Float("shotDegrees", 0.0f, kMaxKickDegrees);
    kick.hitDegrees = entry.Float("hitDegrees", 0.0f, kMaxKickDegrees);
    kick.sideShare = entry.Float("sideShare", 0.0f, 1.0f);
    kick.riseSeconds = entry.Float("riseSeconds", 0.0f, kMaxKickSeconds);
    kick.seconds = entry.Float("seconds", 0.0f, kMaxKickSeconds);
    if (entry.Ok() && kick.riseSeconds > kick.seconds) {
        entry.Report("riseSeconds", "the kick cannot rise for longer than it lasts");
        kick = {};
    }
    return kick;
}

}  // namespace

void LoadEffects(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "effects.json", problems);
    EffectTuning& effects = data.effects;
    effects.impactSmoke = ReadBursts(file, "impactSmoke", problems);
    effects.explosion = ReadBursts(file, "explosion", problems);
    effects.muzzleFlash = ReadBursts(file, "muzzleFlash", problems);
    effects.shatter = ReadShatter(file.Object("shatter"));
    effects.cameraKick = ReadCameraKick(file.Object("cameraKick"));
    effects.flyingPiece = ReadFlyingPiece(file.Object("flyingPiece"));
    // The casing has just its speed here; its tumbling comes from the flyingPiece object.
    engine::DataEntry shell = file.Object("shellCasing");
    effects.shellSpeed = shell.Float("speed", 0.0f, kMaxSpeed);
    effects.confetti = ReadConfetti(file.Object("confetti"));
}

}  // namespace game
