#include <cmath>

#include "game/art/SoundRecipes.h"
#include "game/art/SoundSynth.h"

namespace game::sounds {
namespace {

using S = SoundSynth;

constexpr double kBeatsPerMinute = 128.0;
constexpr double kBeat = 60.0 / kBeatsPerMinute;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr double kLoopSeconds = kBars * kBeatsPerBar * kBeat;

// Tonic, relative minor, subdominant, dominant: I–vi–IV–V in C, twice.
struct Chord {
    float root;
    float tones[3];
};
constexpr Chord kProgression[4] = {
    {48, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {59, 62, 67}},
};

struct MelodyNote {
    double beat;
    double beats;
    float midi;
};

// The tune: a call in the first four bars, an answer a little higher in the next four.
constexpr MelodyNote kMelody[] = {
    {0, 1, 76},      {1, 0.5, 79},    {1.5, 0.5, 76}, {2, 1, 74},      {3, 1, 72},     {4, 1.5, 69},  {5.5, 0.5, 72},
    {6, 1, 76},      {7, 1, 74},      {8, 1, 72},     {9, 0.5, 69},    {9.5, 0.5, 72}, {10, 1, 77},   {11, 1, 76},
    {12, 1.5, 74},   {13.5, 0.5, 71}, {14, 1, 74},    {15, 1, 67},     {16, 1, 79},    {17, 0.5, 76}, {17.5, 0.5, 79},
    {18, 1, 84},     {19, 1, 83},     {20, 1.5, 81},  {21.5, 0.5, 79}, {22, 2, 76},    {24, 1, 77},   {25, 0.5, 76},
    {25.5, 0.5, 74}, {26, 1, 72},     {27, 1, 69},    {28, 1, 74},     {29, 1, 71},    {30, 1, 67},   {31, 1, 71},
};

// The loop is one stereo buffer that every note is added into modulo its
// length, so tails ringing past the end come back in at the start: played
// over and over, the seam sounds like any other moment.
class LoopBuffer {
public:
    LoopBuffer() : left_(static_cast<std::size_t>(S::Frames(kLoopSeconds))), right_(left_.size()) {}

    void Place(const Signal& note, float gain, float pan, double beat) {
        const std::size_t start = static_cast<std::size_t>(S::Frames(beat * kBeat)) % left_.size();
        const float leftGain = gain * std::sqrt(1.0f - pan);
        const float rightGain = gain * std::sqrt(pan);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const std::size_t at = (start + i) % left_.size();
            left_[at] += note[i] * leftGain;
            right_[at] += note[i] * rightGain;
        }
    }

    engine::ClipHandle ToClip(float peak) {
        const float current = std::max(S::Peak(left_), S::Peak(right_));
        S::Scale(left_, peak / current);
        S::Scale(right_, peak / current);
        return S::ToClip("MusicLoop", left_, right_);
    }

private:
    Signal left_;
    Signal right_;
};

Signal Pad(float midi, double seconds) {
    const float hz = S::Note(midi);
    Signal pad = S::Tone(Wave::Saw, seconds, hz, hz, 4.0f, 0.05f);
    S::Add(pad, S::Tone(Wave::Saw, seconds, hz * 1.004f, hz * 1.004f), 0.8f);
    S::LowPass(pad, 900.0f, 1300.0f);
    S::Adsr(pad, 0.25, 0.3, 0.8f, 0.5);
    return pad;
}

Signal Bass(float midi, double seconds) {
    const float hz = S::Note(midi);
    Signal bass = S::Tone(Wave::Triangle, seconds, hz, hz);
    S::Add(bass, S::Tone(Wave::Sine, seconds, hz * 0.5f, hz * 0.5f), 0.6f);
    S::Adsr(bass, 0.006, 0.12, 0.6f, 0.06);
    return bass;
}

Signal Pluck(float midi) {
    const float hz = S::Note(midi);
    Signal pluck = S::Tone(Wave::Square, 0.35, hz, hz);
    S::LowPass(pluck, hz * 6.0f, hz * 1.5f);
    S::Percussive(pluck, 0.002, 0.08);
    S::FadeEdges(pluck, 0.0, 0.02);
    return pluck;
}

Signal Lead(float midi, double seconds) {
    const float hz = S::Note(midi);
    Signal lead = S::Tone(Wave::Triangle, seconds, hz, hz, 5.0f, 0.12f);
    S::Add(lead, S::Tone(Wave::Sine, seconds, hz * 2.0f, hz * 2.0f), 0.15f);
    S::Adsr(lead, 0.015, 0.1, 0.7f, 0.08);
    return lead;
}

Signal Kick() {
    Signal kick = S::Tone(Wave::Sine, 0.35, 140.0f, 42.0f);
    S::Percussive(kick, 0.002, 0.09);
    S::FadeEdges(kick, 0.0, 0.02);
    return kick;
}

Signal Snare(std::uint32_t seed) {
    Signal snare = S::Noise(0.25, seed);
    S::BandPass(snare, 2200.0f, 0.9f);
    S::Percussive(snare, 0.001, 0.05);
    Signal body = S::Tone(Wave::Sine, 0.25, 220.0f, 180.0f);
    S::Percussive(body, 0.001, 0.04);
    S::Add(snare, body, 0.5f);
    S::FadeEdges(snare, 0.0, 0.02);
    return snare;
}

Signal Hat(std::uint32_t seed) {
    Signal hat = S::Noise(0.08, seed);
    S::HighPass(hat, 7000.0f);
    S::Percussive(hat, 0.0005, 0.015);
    S::FadeEdges(hat, 0.0, 0.01);
    return hat;
}

}  // namespace

engine::ClipHandle MusicLoop() {
    LoopBuffer loop;
    const double barBeats = kBeatsPerBar;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar % 4];
        const double start = bar * barBeats;

        // Pads hold the whole bar and release into the next.
        for (int i = 0; i < 3; ++i) {
            loop.Place(Pad(chord.tones[i], barBeats * kBeat + 0.3), 0.07f, 0.25f + 0.25f * i, start);
        }
        // Bass: root, a push before the middle, the fifth, the octave and a pickup.
        const MelodyNote bassLine[] = {{0, 1.4, chord.root},
                                       {1.5, 0.45, chord.root},
                                       {2, 0.9, chord.root + 7},
                                       {3, 0.45, chord.root + 12},
                                       {3.5, 0.45, chord.root}};
        for (const MelodyNote& note : bassLine) {
            loop.Place(Bass(note.midi, note.beats * kBeat), 0.32f, 0.5f, start + note.beat);
        }
        // Arpeggio in eighths an octave above the pad.
        for (int step = 0; step < 8; ++step) {
            const int tones[] = {0, 1, 2, 1};
            loop.Place(Pluck(chord.tones[tones[step % 4]] + 12), 0.06f, 0.7f, start + step * 0.5);
        }
        // Drums: kick on one and three (and a skip before three every other
        // bar), snare on two and four, hats on the off-beats.
        const auto seed = static_cast<std::uint32_t>(900 + bar * 16);
        loop.Place(Kick(), 0.45f, 0.5f, start);
        loop.Place(Kick(), 0.45f, 0.5f, start + 2);
        if (bar % 2 == 1) {
            loop.Place(Kick(), 0.3f, 0.5f, start + 1.5);
        }
        loop.Place(Snare(seed), 0.18f, 0.45f, start + 1);
        loop.Place(Snare(seed + 1), 0.18f, 0.45f, start + 3);
        for (int beat = 0; beat < 4; ++beat) {
            loop.Place(Hat(seed + 2 + beat), 0.06f, 0.35f, start + beat + 0.5);
        }
    }
    for (const MelodyNote& note : kMelody) {
        loop.Place(Lead(note.midi, note.beats * kBeat * 0.95), 0.2f, 0.5f, note.beat);
    }
    return loop.ToClip(0.8f);
}

}  // namespace game::sounds
