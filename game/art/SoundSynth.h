#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// A mono signal at the mixer's rate: the working material of every sound recipe.
using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Seeded noise and random choices, so every sound comes out the same on each run.
class SynthRandom {
public:
    explicit SynthRandom(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1].
    float Bipolar();
    // Uniform in [low, high].
    float Range(float low, float high);

private:
    std::uint32_t state_;
};

// The building blocks the game's sounds are made of: oscillators, noise,
// envelopes, filters and mixing. Every step works in place on a Signal or
// returns a new one, so a recipe reads top to bottom like a patch.
class SoundSynth {
public:
    static constexpr int kRate = engine::AudioClip::kSampleRate;

    static int Frames(double seconds);
    // Frequency of a MIDI note number; 69 is A4 at 440 Hz.
    static float Note(float midi);

    // An oscillator gliding exponentially from `fromHz` to `toHz`, with an
    // optional vibrato of `vibratoDepth` semitones at `vibratoHz`. Square and
    // saw are band-limited so high notes do not alias into hiss.
    static Signal Tone(Wave wave, double seconds, float fromHz, float toHz, float vibratoHz = 0.0f,
                       float vibratoDepth = 0.0f);
    static Signal Noise(double seconds, std::uint32_t seed);

    // A linear attack then an exponential decay with time constant `decay`.
    static void Percussive(Signal& signal, double attack, double decay);
    // Attack, decay to `sustain`, hold, and release over the last `release` seconds.
    static void Adsr(Signal& signal, double attack, double decay, float sustain, double release);
    // Raised-cosine fades at both ends, so a sound starts and stops without a click.
    static void FadeEdges(Signal& signal, double in, double out);

    // Two-pole low-pass whose cutoff glides exponentially over the signal.
    static void LowPass(Signal& signal, float fromHz, float toHz);
    static void HighPass(Signal& signal, float hz);
    static void BandPass(Signal& signal, float hz, float q);
    // Soft clipping that thickens a sound without hard edges.
    static void Saturate(Signal& signal, float drive);
    // A feedback echo within the signal's own length: a cheap sense of room.
    static void Echo(Signal& signal, double delay, float feedback);

    // Adds `source` × `gain` into `target` from `at` seconds, growing `target` as needed.
    static void Add(Signal& target, const Signal& source, float gain, double at = 0.0);
    static float Peak(const Signal& signal);
    static void Scale(Signal& signal, float gain);
    // Scales to `peak` and fades the edges: the last step of a one-shot sound.
    static void Finish(Signal& signal, float peak);

    static engine::ClipHandle ToClip(std::string name, const Signal& mono);
    static engine::ClipHandle ToClip(std::string name, const Signal& left, const Signal& right);
};

}  // namespace game
