#include "game/art/SoundRecipes.h"
#include "game/art/SoundSynth.h"

namespace game::sounds {
namespace {

using S = SoundSynth;

// A firearm report in four layers: the crack of the muzzle (bright, a few
// milliseconds), the blast (noise whose brightness falls away), the thump
// felt in the chest (a falling sine) and the room answering (dark noise).
struct ShotShape {
    double length;
    float crackGain;
    double crackDecay;
    float blastGain;
    float blastFrom;
    float blastTo;
    double blastDecay;
    float thumpGain;
    float thumpFrom;
    float thumpTo;
    double thumpDecay;
    float roomGain;
    double roomDecay;
    float drive;
    double echoDelay;
    float echoFeedback;
    std::uint32_t seed;
};

Signal Firearm(const ShotShape& shape) {
    Signal shot(static_cast<std::size_t>(S::Frames(shape.length)));

    Signal crack = S::Noise(0.04, shape.seed);
    S::HighPass(crack, 2500.0f);
    S::Percussive(crack, 0.0003, shape.crackDecay);
    S::Add(shot, crack, shape.crackGain);

    Signal blast = S::Noise(shape.length, shape.seed + 1);
    S::LowPass(blast, shape.blastFrom, shape.blastTo);
    S::Percussive(blast, 0.0008, shape.blastDecay);
    S::Add(shot, blast, shape.blastGain);

    Signal thump = S::Tone(Wave::Sine, shape.length, shape.thumpFrom, shape.thumpTo);
    S::Percussive(thump, 0.002, shape.thumpDecay);
    S::Add(shot, thump, shape.thumpGain);

    Signal room = S::Noise(shape.length, shape.seed + 2);
    S::LowPass(room, 1400.0f, 250.0f);
    S::Percussive(room, 0.012, shape.roomDecay);
    S::Add(shot, room, shape.roomGain, 0.008);

    shot.resize(static_cast<std::size_t>(S::Frames(shape.length)));
    S::Saturate(shot, shape.drive);
    S::Echo(shot, shape.echoDelay, shape.echoFeedback);
    S::Finish(shot, 0.9f);
    return shot;
}

// An energy weapon: a falling zap of bright harmonics over a sine drop, with
// a short metallic echo instead of a room.
Signal Blaster() {
    const double length = 0.45;
    Signal shot;
    Signal zap = S::Tone(Wave::Saw, length, 2600.0f, 160.0f);
    S::LowPass(zap, 7000.0f, 1200.0f);
    S::Percussive(zap, 0.002, 0.07);
    S::Add(shot, zap, 0.5f);

    Signal buzz = S::Tone(Wave::Square, length, 1300.0f, 95.0f, 38.0f, 0.6f);
    S::LowPass(buzz, 5000.0f, 800.0f);
    S::Percussive(buzz, 0.002, 0.09);
    S::Add(shot, buzz, 0.25f);

    Signal drop = S::Tone(Wave::Sine, length, 700.0f, 55.0f);
    S::Percussive(drop, 0.003, 0.12);
    S::Add(shot, drop, 0.7f);

    Signal spark = S::Noise(0.03, 71);
    S::HighPass(spark, 4000.0f);
    S::Percussive(spark, 0.0003, 0.004);
    S::Add(shot, spark, 0.3f);

    S::Echo(shot, 0.055, 0.3f);
    S::Finish(shot, 0.85f);
    return shot;
}

const ShotShape& ShapeOf(SoundId id) {
    // Bigger guns: a darker blast, a lower and longer thump, more room and more drive.
    static const ShotShape handgun{0.45,  0.55f, 0.004, 0.9f, 7000.0f, 1400.0f, 0.045, 0.8f, 190.0f,
                                   60.0f, 0.05,  0.2f,  0.12, 1.6f,    0.080,   0.18f, 11};
    static const ShotShape revolver{0.7,   0.6f, 0.005, 1.0f, 6000.0f, 900.0f, 0.075, 1.0f, 150.0f,
                                    45.0f, 0.08, 0.3f,  0.2,  2.0f,    0.110,  0.22f, 23};
    static const ShotShape rifle{0.4,   0.7f,  0.003, 0.9f, 8000.0f, 1800.0f, 0.04,  0.8f, 130.0f,
                                 50.0f, 0.045, 0.2f,  0.1,  1.8f,    0.070,   0.15f, 37};
    static const ShotShape smg{0.28,  0.5f, 0.0025, 0.8f, 8500.0f, 2200.0f, 0.028, 0.6f, 210.0f,
                               80.0f, 0.03, 0.15f,  0.07, 1.5f,    0.060,   0.12f, 41};
    static const ShotShape shotgun{0.95,  0.4f, 0.006, 1.0f, 4500.0f, 500.0f, 0.12,  1.1f, 110.0f,
                                   35.0f, 0.11, 0.4f,  0.3,  2.2f,    0.130,  0.25f, 53};
    static const ShotShape sniper{1.4,   1.0f, 0.0035, 0.8f, 9000.0f, 600.0f, 0.09, 1.0f, 120.0f,
                                  32.0f, 0.12, 0.45f,  0.45, 2.0f,    0.210,  0.3f, 67};
    static const ShotShape heavy{0.5,   0.5f, 0.004, 1.0f, 5000.0f, 900.0f, 0.055, 1.2f, 95.0f,
                                 35.0f, 0.07, 0.25f, 0.14, 2.6f,    0.085,  0.18f, 79};
    switch (id) {
        case SoundId::ShotRevolver:
            return revolver;
        case SoundId::ShotAssaultRifle:
            return rifle;
        case SoundId::ShotSmg:
            return smg;
        case SoundId::ShotShotgun:
            return shotgun;
        case SoundId::ShotSniper:
            return sniper;
        case SoundId::ShotHeavyMachineGun:
            return heavy;
        default:
            return handgun;
    }
}

// One mechanical click: a sharp tick of filtered noise, the ring of the
// metal part and a soft knock of the body it lands in.
Signal Click(float pitch, std::uint32_t seed, float weight) {
    Signal click;
    Signal tick = S::Noise(0.05, seed);
    S::BandPass(tick, pitch, 2.5f);
    S::Percussive(tick, 0.0002, 0.005);
    S::Add(click, tick, 1.0f);

    Signal ring = S::Tone(Wave::Sine, 0.08, pitch * 1.15f, pitch);
    S::Percussive(ring, 0.0004, 0.012);
    S::Add(click, ring, 0.25f);

    Signal knock = S::Tone(Wave::Sine, 0.07, 420.0f, 220.0f);
    S::Percussive(knock, 0.001, 0.012);
    S::Add(click, knock, 0.35f * weight);
    return click;
}

}  // namespace

engine::ClipHandle Shot(SoundId id) {
    Signal shot = id == SoundId::ShotBlaster ? Blaster() : Firearm(ShapeOf(id));
    return S::ToClip(std::string(SoundLibrary::Name(id)), shot);
}

engine::ClipHandle Reload() {
    Signal reload(static_cast<std::size_t>(S::Frames(0.5)));
    // The magazine slides out, then two clicks: it seats, and the slide racks home.
    Signal slide = S::Noise(0.14, 101);
    S::BandPass(slide, 1400.0f, 1.2f);
    S::Adsr(slide, 0.03, 0.05, 0.5f, 0.05);
    S::Add(reload, slide, 0.12f, 0.02);
    S::Add(reload, Click(2700.0f, 103, 0.7f), 0.8f, 0.12);
    S::Add(reload, Click(1900.0f, 107, 1.0f), 1.0f, 0.33);
    S::Finish(reload, 0.85f);
    return S::ToClip("Reload", reload);
}

}  // namespace game::sounds
