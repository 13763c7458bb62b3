/*
 * Synthesises the game's impact and crowd sounds from noise and tones. Each public function shapes
 * several layers with filters and envelopes, mixes them into one signal with its own gain and
 * start time, then sets the level and converts the result to a named clip. Ring and Impact supply
 * the struck and clicking layers that several of them share. Cheers differs in keeping two
 * channels, which it levels together. Noise and random draws start from fixed seeds, so a changed
 * seed gives a different take of the sound.
 */
#include <cmath>
#include <numbers>

#include "game/art/SoundRecipes.h"
#include "game/art/SoundSynth.h"

namespace game::sounds {
namespace {

using S = SoundSynth;

// A struck piece of metal or glass: a few inharmonic partials, each dying
// away at its own rate, the higher ones first.
Signal Ring(float baseHz, const std::vector<float>& ratios, double decay, double length) {
    Signal ring;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const float hz = baseHz * ratios[i];
        Signal partial = S::Tone(Wave::Sine, length, hz, hz * 0.999f);
        // Decay and gain go by place in the list, not by frequency, so ratios should be listed
        // from low to high. With a decay of 0.45 the first three get 0.45, 0.25 and about 0.17, at
        // gains of 1, 1/2 and 1/3.
        S::Percussive(partial, 0.0006, decay / (1.0 + 0.8 * static_cast<double>(i)));
        S::Add(ring, partial, 1.0f / (1.0f + static_cast<float>(i)));
    }
    return ring;
}

// A short click of noise without its low end. The envelope comes after the filter, so it has the
// last word on how sharply the click starts and ends. Callers pass different seeds to keep layered
// clicks from being copies of each other.
Signal Impact(double seconds, float highPassHz, double decay, std::uint32_t seed) {
    Signal impact = S::Noise(seconds, seed);
    S::HighPass(impact, highPassHz);
    S::Percussive(impact, 0.0003, decay);
    return impact;
}

}  // namespace

engine::ClipHandle GlassBreak() {
    Signal glass(static_cast<std::size_t>(S::Frames(1.0)));
    S::Add(glass, Impact(0.12, 2200.0f, 0.018, 201), 0.9f);

    Signal shatter = S::Noise(0.7, 203);
    S::BandPass(shatter, 5200.0f, 1.5f);
    S::Percussive(shatter, 0.001, 0.11);
    S::Add(glass, shatter, 0.5f);

    // Shards land thick at first and thin out, quieter as they go.
    SynthRandom random(205);
    for (int i = 0; i < 46; ++i) {
        const float r = random.Range(0.0f, 1.0f);
        // Squaring r crowds the shards towards the start: half the draws fall before 0.16 s, while
        // the latest comes at 0.61 s. The gain factor below falls with the same time, from about
        // 0.99 to 0.51.
        const double at = 0.01 + 0.6 * r * r;
        const float hz = random.Range(2400.0f, 7800.0f);
        Signal shard = Ring(hz, {1.0f, 2.31f}, random.Range(0.012f, 0.05f), 0.2);
        S::Add(glass, shard, random.Range(0.08f, 0.3f) * static_cast<float>(1.0 - 0.8 * at), at);
    }
    // Holds the clip to one second whatever the mix has come to; the last shard ends by 0.81 s, so
    // none is cut.
    glass.resize(static_cast<std::size_t>(S::Frames(1.0)));
    S::Finish(glass, 0.85f);
    return S::ToClip("GlassBreak", glass);
}

engine::ClipHandle WoodHit() {
    Signal wood;
    Signal knock = S::Noise(0.25, 301);
    S::BandPass(knock, 950.0f, 2.5f);
    S::Percussive(knock, 0.0005, 0.02);
    S::Add(wood, knock, 1.0f);

    // The falling tone has the longest decay of the four layers, so it is what remains once the
    // knock and the click are gone.
    Signal body = S::Tone(Wave::Sine, 0.25, 270.0f, 205.0f);
    S::Percussive(body, 0.001, 0.045);
    S::Add(wood, body, 0.7f);

    Signal overtone = S::Tone(Wave::Triangle, 0.25, 560.0f, 480.0f);
    S::Percussive(overtone, 0.001, 0.025);
    S::Add(wood, overtone, 0.25f);

    S::Add(wood, Impact(0.03, 2500.0f, 0.003, 303), 0.4f);
    S::Finish(wood, 0.9f);
    return S::ToClip("WoodHit", wood);
}

engine::ClipHandle MetalPing() {
    // The first two partials below are 1450 Hz and 1.004 times that, 5.8 Hz apart, so the ping
    // swells nearly six times a second while both last.
    Signal metal;
    // Two partials a hair apart beat slowly, the shimmer of a struck plate.
    S::Add(metal, Ring(1450.0f, {1.0f, 1.004f, 2.32f, 4.25f, 6.63f, 9.38f}, 0.45, 1.3), 1.0f);
    S::Add(metal, Impact(0.03, 3000.0f, 0.003, 401), 0.5f);
    S::Finish(metal, 0.8f);
    return S::ToClip("MetalPing", metal);
}

engine::ClipHandle Explosion() {
    const double length = 2.4;
    Signal boom(static_cast<std::size_t>(S::Frames(length)));

    Signal blast = S::Noise(length, 501);
    S::LowPass(blast, 3500.0f, 110.0f);
    S::Percussive(blast, 0.004, 0.4);
    S::Add(boom, blast, 1.0f);

    // A second noise with its own seed, slower to rise and longer to fade than the blast, so it
    // carries the tail. The gain of 2.2 makes up for what the low cutoffs take away.
    Signal rumble = S::Noise(length, 503);
    S::LowPass(rumble, 220.0f, 60.0f);
    S::Percussive(rumble, 0.03, 0.7);
    S::Add(boom, rumble, 2.2f);

    Signal thump = S::Tone(Wave::Sine, 1.0, 95.0f, 28.0f);
    S::Percussive(thump, 0.003, 0.22);
    S::Add(boom, thump, 0.9f);

    // Debris crackling in the first moments.
    SynthRandom random(505);
    for (int i = 0; i < 30; ++i) {
        const float r = random.Range(0.0f, 1.0f);
        // One draw sets both time and loudness: r = 0.5 puts a crackle at 0.275 s with half its
        // gain, and towards r = 1 it fades to nothing near 0.95 s.
        S::Add(boom, Impact(0.02, 1500.0f, 0.003, 507 + i), random.Range(0.1f, 0.3f) * (1.0f - r), 0.05 + 0.9 * r * r);
    }
    boom.resize(static_cast<std::size_t>(S::Frames(length)));
    // Saturation follows the full mix so that the layers are squeezed together as one sound, and
    // the final level is set after it.
    S::Saturate(boom, 1.8f);
    S::Finish(boom, 0.92f);
    return S::ToClip("Explosion", boom);
}

engine::ClipHandle Cheers() {
    const double length = 3.2;
    Signal left(static_cast<std::size_t>(S::Frames(length)));
    Signal right = left;
    SynthRandom random(601);

    // Voices: noise through a formant, its loudness rising and falling like
    // shouted syllables, each voice somewhere between the two ears.
    for (int voice = 0; voice < 28; ++voice) {
        // Voices use seeds 603 to 630 and the claps below 701 to 790, so no two share the same
        // noise. Keep the ranges apart when raising a count.
        Signal shout = S::Noise(length, 603 + voice);
        S::BandPass(shout, random.Range(450.0f, 1600.0f), random.Range(2.0f, 4.0f));
        const float rate = random.Range(2.0f, 5.0f);
        const float phase = random.Range(0.0f, 6.3f);
        for (std::size_t i = 0; i < shout.size(); ++i) {
            const double t = static_cast<double>(i) / S::kRate;
            // Loudness swings between 0.1 and 1.0 two to five times a second and never goes
            // negative. The random phase covers about a full turn, which keeps the voices from
            // pulsing in step.
            shout[i] *= static_cast<float>(0.55 + 0.45 * std::sin(2.0 * std::numbers::pi * rate * t + phase));
        }
        const float pan = random.Range(0.1f, 0.9f);
        // Square roots keep the combined power of the two channels constant wherever the voice
        // stands: a pan of 0.5 gives both about 0.71 of the gain, not 0.5.
        S::Add(left, shout, 0.5f * std::sqrt(1.0f - pan));
        S::Add(right, shout, 0.5f * std::sqrt(pan));
    }
    // A few whoops gliding up.
    for (int whoop = 0; whoop < 5; ++whoop) {
        const float hz = random.Range(300.0f, 520.0f);
        Signal cry = S::Tone(Wave::Saw, random.Range(0.5f, 0.9f), hz, hz * 1.45f, 6.0f, 0.4f);
        S::LowPass(cry, 2200.0f, 1800.0f);
        S::Adsr(cry, 0.08, 0.1, 0.7f, 0.25);
        // The latest start plus the longest cry ends at 2.7 s, inside the 3.2 s clip.
        const double at = random.Range(0.2f, 1.8f);
        const float pan = random.Range(0.2f, 0.8f);
        S::Add(left, cry, 0.12f * std::sqrt(1.0f - pan), at);
        S::Add(right, cry, 0.12f * std::sqrt(pan), at);
    }
    // Hand claps all through.
    for (int clap = 0; clap < 90; ++clap) {
        Signal hit = S::Noise(0.03, 701 + clap);
        S::BandPass(hit, random.Range(1100.0f, 2000.0f), 1.2f);
        S::Percussive(hit, 0.0004, 0.006);
        const double at = random.Range(0.05f, 2.7f);
        const float pan = random.Range(0.0f, 1.0f);
        S::Add(left, hit, 0.5f * std::sqrt(1.0f - pan), at);
        S::Add(right, hit, 0.5f * std::sqrt(pan), at);
    }
    for (Signal* side : {&left, &right}) {
        side->resize(static_cast<std::size_t>(S::Frames(length)));
        // One envelope over the whole mix makes the crowd swell and die away as a body, on top of
        // the envelopes of its single sounds.
        S::Adsr(*side, 0.35, 0.4, 0.8f, 1.2);
    }
    // Both channels are scaled by the louder one's peak, which keeps the balance set by panning.
    // Peaks of 2 and 1 become 0.8 and 0.4; levelling each side alone would make them equal.
    const float peak = std::max(S::Peak(left), S::Peak(right));
    for (Signal* side : {&left, &right}) {
        S::FadeEdges(*side, 0.002, 0.01);
        S::Scale(*side, 0.8f / peak);
    }
    return S::ToClip("Cheers", left, right);
}

}  // namespace game::sounds
