/*
 * Generates and shapes mono sample buffers from which sounds are layered. A layer starts as Tone
 * or Noise, is changed in place by filters and envelopes, and is mixed into a longer buffer with
 * Add. Finish then sets the level and ToClip wraps the samples for the engine. Filter and
 * oscillator state lives inside a single call, so nothing carries over between buffers, and noise
 * depends only on its seed.
 */
#include "game/art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the jump of a saw or square edge over one sample (polyBLEP).
double EdgeCorrection(double phase, double step) {
    // Step is the phase covered by one sample. With step 0.1, a saw at phase 0.95 drops from 0.9
    // to 0.65 and at 0.05 rises from -0.9 to -0.65, which softens the wrap.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Expects phase from 0 up to but not including 1. The triangle has no jump and needs no
// correction; it starts at -1, while the sine starts at 0.
double Oscillate(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Square: {
            // Shifts the falling edge at 0.5 to phase 0, so the same correction serves it with the
            // opposite sign.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + EdgeCorrection(phase, step) - EdgeCorrection(half, step);
        }
        case Wave::Saw:
            return 2.0 * phase - 1.0 - EdgeCorrection(phase, step);
    }
    return 0.0;
}

// The clamp holds the cutoff between 1 Hz and 45% of the sample rate, so the result stays between
// 0 and 1 and the filters stay stable.
float OnePoleCoefficient(double hz) {
    return static_cast<float>(1.0 -
                              std::exp(-kTwoPi * std::clamp(hz, 1.0, SoundSynth::kRate * 0.45) / SoundSynth::kRate));
}

}  // namespace

// One xorshift step. A state of zero would stay zero for good, so it must start nonzero. Dividing
// by 2^31 and taking 1 away maps the 32-bit range to -1 to 1.
float SynthRandom::Bipolar() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float SynthRandom::Range(float low, float high) { return low + (high - low) * (Bipolar() + 1.0f) * 0.5f; }

// Rounds to the nearest frame and turns negative times into 0, so the casts to size_t elsewhere
// never see a negative count.
int SoundSynth::Frames(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz.
float SoundSynth::Note(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Both frequencies must be above zero, as the glide is built from their ratio. A tone from 400 to
// 100 Hz passes 200 Hz halfway, an even fall in pitch rather than in hertz.
Signal SoundSynth::Tone(Wave wave, double seconds, float fromHz, float toHz, float vibratoHz, float vibratoDepth) {
    Signal signal(static_cast<std::size_t>(Frames(seconds)));
    // The glide multiplies the frequency by the same factor every frame.
    const double glide = signal.empty() ? 1.0 : std::pow(static_cast<double>(toHz) / fromHz, 1.0 / signal.size());
    double hz = fromHz;
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        double step = hz / kRate;
        if (vibratoDepth != 0.0f) {
            const double t = static_cast<double>(i) / kRate;
            // Depth is in semitones either way. Only this sample's step is bent, so the glide in
            // hz is not disturbed.
            step *= std::exp2(vibratoDepth / 12.0 * std::sin(kTwoPi * vibratoHz * t));
        }
        signal[i] = static_cast<float>(Oscillate(wave, phase, step));
        phase += step;
        phase -= std::floor(phase);
        hz *= glide;
    }
    return signal;
}

Signal SoundSynth::Noise(double seconds, std::uint32_t seed) {
    Signal signal(static_cast<std::size_t>(Frames(seconds)));
    SynthRandom random(seed);
    for (float& sample : signal) {
        sample = random.Bipolar();
    }
    return signal;
}

// The attack lasts at least one frame, so the first sample is always silenced. Decay is the time
// to fall to about 37% and must be above zero.
void SoundSynth::Percussive(Signal& signal, double attack, double decay) {
    const double attackFrames = std::max(1.0, attack * kRate);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double frame = static_cast<double>(i);
        const double gain =
            frame < attackFrames ? frame / attackFrames : std::exp(-(frame - attackFrames) / (decay * kRate));
        signal[i] *= static_cast<float>(gain);
    }
}

void SoundSynth::Adsr(Signal& signal, double attack, double decay, float sustain, double release) {
    const double length = static_cast<double>(signal.size()) / kRate;
    const double releaseStart = std::max(0.0, length - release);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double gain = sustain;
        if (t < attack) {
            gain = t / attack;
        } else if (t < attack + decay) {
            gain = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        }
        // Release scales whatever gain the note has reached, so it can overlap the attack or
        // decay. If it is longer than the note it starts at once and is cut short: 0.5 s on a 0.2
        // s note ends near 0.6 of the gain.
        if (t > releaseStart && release > 0.0) {
            gain *= std::max(0.0, 1.0 - (t - releaseStart) / release);
        }
        signal[i] *= static_cast<float>(gain);
    }
}

void SoundSynth::FadeEdges(Signal& signal, double in, double out) {
    const auto fade = [&](int frames, auto indexOf) {
        // Keeps a fade within a short signal. With an empty one the loop never runs, so size() - 1
        // is not evaluated.
        frames = std::min(frames, static_cast<int>(signal.size()));
        for (int i = 0; i < frames; ++i) {
            signal[indexOf(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / frames));
        }
    };
    fade(Frames(in), [](int i) { return static_cast<std::size_t>(i); });
    fade(Frames(out), [&](int i) { return signal.size() - 1 - static_cast<std::size_t>(i); });
}

void SoundSynth::LowPass(Signal& signal, float fromHz, float toHz) {
    // The cutoff moves slowly against the sample rate, so its coefficient is
    // worked out every few samples rather than every one.
    constexpr std::size_t kCoefficientSpan = 16;
    const double glide =
        signal.empty() ? 1.0 : std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(signal.size()));
    // One update covers 16 samples of glide. Over 160 samples from 400 to 100 Hz there are ten
    // cutoffs, the last about 115 Hz.
    const double spanGlide = std::pow(glide, static_cast<double>(kCoefficientSpan));
    double hz = fromHz;
    float a = 0.0f;
    float first = 0.0f;
    float second = 0.0f;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kCoefficientSpan == 0) {
            a = OnePoleCoefficient(hz);
            hz *= spanGlide;
        }
        // Two one-pole stages in a row give a steeper slope than one.
        first += a * (signal[i] - first);
        second += a * (first - second);
        signal[i] = second;
    }
}

void SoundSynth::HighPass(Signal& signal, float hz) {
    const float a = OnePoleCoefficient(hz);
    float low = 0.0f;
    for (float& sample : signal) {
        // Tracks the low part first, while sample still holds the input, then subtracts it to
        // leave the highs.
        low += a * (sample - low);
        sample -= low;
    }
}

// A two-pole resonator with gain 1 at the centre; a higher q, which must be above zero, narrows
// the band.
void SoundSynth::BandPass(Signal& signal, float hz, float q) {
    const double w0 = kTwoPi * std::clamp(static_cast<double>(hz), 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& sample : signal) {
        const double x = sample;
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        sample = static_cast<float>(y);
    }
}

void SoundSynth::Saturate(Signal& signal, float drive) {
    // Dividing by this keeps an input of 1 at 1 while quieter samples rise: with drive 2, 0.5
    // becomes about 0.79. Drive must not be zero.
    const float norm = std::tanh(drive);
    for (float& sample : signal) {
        sample = std::tanh(drive * sample) / norm;
    }
}

void SoundSynth::Echo(Signal& signal, double delay, float feedback) {
    const std::size_t offset = static_cast<std::size_t>(std::max(1, Frames(delay)));
    // Runs forward in place, so it reads samples that already hold echoes: feedback 0.3 repeats at
    // 0.3, 0.09, 0.027. The buffer does not grow, so repeats past its end are lost.
    for (std::size_t i = offset; i < signal.size(); ++i) {
        signal[i] += feedback * signal[i - offset];
    }
}

void SoundSynth::Add(Signal& target, const Signal& source, float gain, double at) {
    const std::size_t start = static_cast<std::size_t>(Frames(at));
    // Grows the target with silence when needed and never shortens it, so mixing can start from an
    // empty Signal.
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += source[i] * gain;
    }
}

float SoundSynth::Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void SoundSynth::Scale(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

void SoundSynth::Finish(Signal& signal, float peak) {
    // Fades before measuring, so the peak is exact for what remains. A silent signal skips the
    // scaling, which would divide by zero.
    FadeEdges(signal, 0.0005, 0.01);
    if (const float current = Peak(signal); current > 0.0f) {
        Scale(signal, peak / current);
    }
}

engine::ClipHandle SoundSynth::ToClip(std::string name, const Signal& mono) {
    return std::make_shared<engine::AudioClip>(std::move(name), 1, mono);
}

engine::ClipHandle SoundSynth::ToClip(std::string name, const Signal& left, const Signal& right) {
    // Stereo frames are stored as left, right, left, right; the shorter channel sets the length.
    std::vector<float> interleaved(std::min(left.size(), right.size()) * 2);
    for (std::size_t i = 0; i < interleaved.size() / 2; ++i) {
        interleaved[i * 2] = left[i];
        interleaved[i * 2 + 1] = right[i];
    }
    return std::make_shared<engine::AudioClip>(std::move(name), 2, std::move(interleaved));
}

}  // namespace game
