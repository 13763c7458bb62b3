#include "game/art/SoundRecipes.h"
#include "game/art/SoundSynth.h"

namespace game::sounds {
namespace {

using S = SoundSynth;

// A soft bell: the fundamental with quiet octave and twelfth above it.
Signal Bell(float midi, double length, double decay) {
    const float hz = S::Note(midi);
    Signal bell;
    const float harmonics[] = {1.0f, 2.0f, 3.0f};
    const float gains[] = {1.0f, 0.35f, 0.12f};
    for (int i = 0; i < 3; ++i) {
        Signal partial = S::Tone(Wave::Sine, length, hz * harmonics[i], hz * harmonics[i]);
        S::Percussive(partial, 0.003, decay / (1.0 + i));
        S::Add(bell, partial, gains[i]);
    }
    return bell;
}

// A warm brass-like note: a saw with a filter that opens as it swells.
Signal Brass(float midi, double length, float vibratoDepth = 0.15f) {
    const float hz = S::Note(midi);
    Signal note = S::Tone(Wave::Saw, length, hz, hz, 5.5f, vibratoDepth);
    S::LowPass(note, hz * 3.0f, hz * 6.0f);
    S::Adsr(note, 0.02, 0.08, 0.75f, std::min(0.12, length * 0.4));
    return note;
}

Signal Blip(double length, float fromHz, float toHz) {
    Signal blip = S::Tone(Wave::Sine, length, fromHz, toHz);
    S::Percussive(blip, 0.002, length * 0.35);
    Signal edge = S::Tone(Wave::Triangle, length, fromHz * 2.0f, toHz * 2.0f);
    S::Percussive(edge, 0.002, length * 0.2);
    S::Add(blip, edge, 0.2f);
    return blip;
}

}  // namespace

engine::ClipHandle Coins() {
    Signal coins;
    // The familiar two-note pickup, a fourth apart, with a glint on top.
    Signal first = S::Tone(Wave::Square, 0.08, S::Note(83), S::Note(83));
    S::LowPass(first, 5000.0f, 5000.0f);
    S::Adsr(first, 0.002, 0.02, 0.7f, 0.01);
    S::Add(coins, first, 0.3f);
    S::Add(coins, Bell(83, 0.08, 0.06), 0.5f);

    Signal second = S::Tone(Wave::Square, 0.45, S::Note(88), S::Note(88));
    S::LowPass(second, 5000.0f, 2500.0f);
    S::Percussive(second, 0.002, 0.12);
    S::Add(coins, second, 0.3f, 0.075);
    S::Add(coins, Bell(88, 0.45, 0.18), 0.6f, 0.075);
    S::Add(coins, Bell(100, 0.3, 0.06), 0.12f, 0.09);
    S::Finish(coins, 0.8f);
    return S::ToClip("Coins", coins);
}

engine::ClipHandle ButtonForward() {
    Signal blip = Blip(0.11, 640.0f, 980.0f);
    S::Finish(blip, 0.6f);
    return S::ToClip("ButtonForward", blip);
}

engine::ClipHandle ButtonBack() {
    Signal blip = Blip(0.11, 900.0f, 540.0f);
    S::Finish(blip, 0.6f);
    return S::ToClip("ButtonBack", blip);
}

engine::ClipHandle TimerTick() {
    // A small woodblock: a short high ring over a tick of noise.
    Signal tick = S::Tone(Wave::Sine, 0.07, 1900.0f, 1780.0f);
    S::Percussive(tick, 0.0005, 0.012);
    Signal edge = S::Noise(0.02, 801);
    S::BandPass(edge, 3600.0f, 3.0f);
    S::Percussive(edge, 0.0003, 0.003);
    S::Add(tick, edge, 0.6f);
    S::Finish(tick, 0.6f);
    return S::ToClip("TimerTick", tick);
}

engine::ClipHandle UnlockJingle() {
    Signal jingle;
    // A rising major arpeggio ending on the octave, then a sparkle.
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        S::Add(jingle, Bell(notes[i], 0.9, 0.35), 0.5f, 0.085 * i);
    }
    S::Add(jingle, Bell(91, 0.5, 0.15), 0.15f, 0.42);
    S::Add(jingle, Bell(96, 0.5, 0.12), 0.1f, 0.5);
    S::Finish(jingle, 0.85f);
    return S::ToClip("UnlockJingle", jingle);
}

engine::ClipHandle WinJingle() {
    Signal fanfare;
    // A pickup of three quick notes into a held top note over the tonic chord.
    const float run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        S::Add(fanfare, Brass(run[i], 0.13), 0.4f, 0.13 * i);
    }
    S::Add(fanfare, Brass(79, 0.3), 0.45f, 0.39);
    S::Add(fanfare, Brass(76, 0.15), 0.4f, 0.69);
    const double chordAt = 0.84;
    S::Add(fanfare, Brass(79, 1.2, 0.25f), 0.45f, chordAt);
    for (float note : {60.0f, 64.0f, 67.0f}) {
        S::Add(fanfare, Brass(note, 1.2, 0.1f), 0.22f, chordAt);
    }
    S::Add(fanfare, Bell(84, 1.2, 0.4), 0.3f, chordAt);
    S::Finish(fanfare, 0.85f);
    return S::ToClip("WinJingle", fanfare);
}

engine::ClipHandle FailJingle() {
    Signal jingle;
    // The sad trombone: four falling semitones, the last one wobbling out.
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        S::Add(jingle, Brass(notes[i], 0.36, 0.1f), 0.5f, 0.38 * i);
    }
    Signal last = Brass(64, 1.1, 0.6f);
    S::Adsr(last, 0.02, 0.2, 0.8f, 0.6);
    S::Add(jingle, last, 0.5f, 1.14);
    S::LowPass(jingle, 1800.0f, 900.0f);
    S::Finish(jingle, 0.85f);
    return S::ToClip("FailJingle", jingle);
}

}  // namespace game::sounds
