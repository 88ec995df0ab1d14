/*
 * Renders a patch by adding its voices into one float buffer and turning that into 16-bit samples
 * at the end. Layers, notes and drum hits all go through AddVoice, which runs oscillator, filters
 * and envelope sample by sample. For music, RenderMusic walks the step patterns and lets voices
 * wrap round the end of the buffer; for effects, the layers are added without wrapping and AddEcho
 * follows. RenderSynthPatch scales the finished mix, so the voices may sum beyond 1 on the way.
 * Phase, filter and noise state live inside one AddVoice call, and no voice depends on what an
 * earlier one left behind.
 */
#include "engine/audio/SynthRender.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kRate = static_cast<float>(SynthPatch::kSampleRate);
constexpr float kPi = 3.14159265358979f;

// Sine of a phase in turns: a parabola refined once (error below 0.1%), cheaper than the
// library's and the same on every platform.
float FastSine(float turns) {
    const float u = 2.0f * (turns - std::floor(turns)) - 1.0f;  // sin(pi u) = -sin(2 pi turns)
    // At a quarter turn u is -0.5 and y is -1; the refinement then adds nothing and the result is
    // 1.
    float y = 4.0f * u * (1.0f - std::fabs(u));
    y = 0.225f * (y * std::fabs(y) - y) + y;
    return -y;
}

// A xorshift generator whose 32-bit state is mapped to -1..1. The state must not be 0, because
// shifts and xors would keep it there.
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Gives the level at t seconds into the voice: up to 1 in the attack, down to sustain in the
// decay, then flat until held, where the release takes over.
float Envelope(const SynthVoice& v, float t, float held) {
    // held: when the release starts (attack + decay + hold for effects, the note for music).
    float level;
    if (t < v.attack)
        level = t / std::max(v.attack, 1e-5f);
    else if (t < v.attack + v.decay)
        level = 1.0f - (1.0f - v.sustain) * (t - v.attack) / std::max(v.decay, 1e-5f);
    else
        level = v.sustain;
    if (t >= held) {
        const float atRelease = t - held;
        // Leaving here keeps the ramp below from going negative and ends a voice with no release
        // at once.
        if (atRelease >= v.release) return 0.0f;
        // The release starts from wherever the envelope was.
        float from;
        // The level at held is worked out again because a short note may end inside its attack or
        // decay. With attack 0.1 and held 0.05 the release starts from 0.5; starting from sustain
        // would make a jump that clicks.
        if (held < v.attack)
            from = held / std::max(v.attack, 1e-5f);
        else if (held < v.attack + v.decay)
            from = 1.0f - (1.0f - v.sustain) * (held - v.attack) / std::max(v.decay, 1e-5f);
        else
            from = v.sustain;
        return from * (1.0f - atRelease / std::max(v.release, 1e-5f));
    }
    return level;
}

// Adds one voice, sounding for `held` seconds then releasing, at `freq`, into out from sample
// `at`; with wrap, indices past the end continue at the start.
void AddVoice(std::vector<float>& out, std::size_t at, const SynthVoice& v, float freq, float held,
              float gain, uint32_t seed, bool wrap) {
    const std::size_t length = static_cast<std::size_t>((held + v.release) * kRate) + 1;
    const float sweepTime = v.sweepTime > 0.0f ? v.sweepTime : held + v.release;
    // 1200 cents make an octave, so 100 cents multiply the pitch by about 1.059.
    const float detune = std::pow(2.0f, v.detune / 1200.0f);
    // Callers pass seeds that are close together; the multiplication, which wraps as unsigned,
    // spreads their starting states.
    Noise noise{seed * 2654435761u + 12345u};
    float phase = 0.0f, low = 0.0f, highIn = 0.0f, highOut = 0.0f;
    const float highAlpha = v.highpass > 0.0f ? 1.0f / (1.0f + 2.0f * kPi * v.highpass / kRate) : 0;
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t index = at + i;
        if (index >= out.size()) {
            // Without wrap the rest of the voice is dropped. With it, index 1005 in a buffer of
            // 1000 becomes 5, and a voice longer than the loop goes round again. The empty test
            // guards the modulo.
            if (!wrap || out.empty()) break;
            index %= out.size();
        }
        const float t = i / kRate;
        float f = freq;
        if (v.freqEnd > 0.0f) {
            const float k = std::min(t / sweepTime, 1.0f);
            // Keeps the interval of the sweep for whatever note is played: a voice written as 440
            // to 220 and played at 880 ends at 440. For a layer freq equals v.freq, so the end is
            // freqEnd itself.
            const float end = v.freqEnd * (freq / v.freq);
            // Halfway from 400 to 100 Hz the exponential sweep is at 200, the linear one at 250. k
            // stays at 1 once sweepTime is over, holding the end pitch.
            f = v.expSweep ? freq * std::pow(end / freq, k) : freq + (end - freq) * k;
        }
        if (v.vibratoDepth > 0.0f)
            f *= std::pow(2.0f, v.vibratoDepth / 12.0f * FastSine(v.vibratoRate * t));
        // The phase is summed up step by step rather than computed from t, so it stays continuous
        // while sweep and vibrato change f. The next line keeps it in 0..1, the range the wave
        // formulas need.
        phase += f * detune / kRate;
        phase -= std::floor(phase);
        float s;
        switch (v.wave) {
            case SynthVoice::Wave::Sine:
                s = FastSine(phase);
                break;
            case SynthVoice::Wave::Square:
                s = phase < v.duty ? 0.7f : -0.7f;
                break;
            case SynthVoice::Wave::Saw:
                s = 0.8f * (2.0f * phase - 1.0f);
                break;
            case SynthVoice::Wave::Triangle:
                s = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            default:
                // Noise ignores the phase, so pitch, sweep and detune have no effect on it.
                s = noise.Next();
                break;
        }
        if (v.lowpass > 0.0f) {
            float cut = v.lowpass;
            // The cutoff moves over the whole voice including the release, whatever sweepTime
            // says.
            if (v.lowpassEnd > 0.0f)
                cut += (v.lowpassEnd - v.lowpass) * std::min(t / (held + v.release), 1.0f);
            // One-pole filter whose share of new input lies between 0 and 1: about 0.25 at a
            // cutoff of 1000 Hz. It is computed per sample because the cutoff may be moving.
            const float a = 1.0f - std::exp(-2.0f * kPi * cut / kRate);
            low += a * (s - low);
            s = low;
        }
        if (v.highpass > 0.0f) {
            // Needs the input of the previous sample, so highIn may be updated only after this
            // line.
            highOut = highAlpha * (highOut + s - highIn);
            highIn = s;
            s = highOut;
        }
        out[index] += s * gain * v.gain * Envelope(v, t, held);
    }
}

float MidiFreq(int note) {
    // Note 69 is 440 Hz and 12 notes double the frequency; note 60 gives about 261.6 Hz.
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Builds a fixed voice for the drum and adds it with wrapping. Of the track's own voice only the
// gain is used. Sustain stays at its default 0, so a hit has died away by the end of its decay.
void AddDrum(std::vector<float>& out, std::size_t at, SynthTrack::Drum drum, float gain,
             float trackGain, uint32_t seed) {
    SynthVoice v;
    v.gain = trackGain;
    switch (drum) {
        case SynthTrack::Drum::Kick:
            v.wave = SynthVoice::Wave::Sine;
            v.freq = 150.0f, v.freqEnd = 42.0f, v.sweepTime = 0.12f;
            v.attack = 0.002f, v.decay = 0.25f, v.release = 0.02f;
            AddVoice(out, at, v, v.freq, v.attack + v.decay, gain, seed, true);
            break;
        case SynthTrack::Drum::Snare:
            v.wave = SynthVoice::Wave::Noise;
            v.highpass = 1200.0f, v.lowpass = 7000.0f;
            v.attack = 0.001f, v.decay = 0.16f, v.release = 0.02f;
            // The 100 Hz is only a filler for the parameter, as noise has no pitch.
            AddVoice(out, at, v, 100.0f, v.attack + v.decay, gain * 0.7f, seed, true);
            v.wave = SynthVoice::Wave::Triangle;
            // The same voice is used again for the body of the snare, so the filters of the noise
            // part must be switched off.
            v.highpass = 0.0f, v.lowpass = 0.0f, v.freq = 190.0f, v.freqEnd = 150.0f;
            v.decay = 0.08f;
            AddVoice(out, at, v, v.freq, v.attack + v.decay, gain * 0.5f, seed, true);
            break;
        case SynthTrack::Drum::Hat:
            v.wave = SynthVoice::Wave::Noise;
            v.highpass = 6500.0f;
            v.attack = 0.001f, v.decay = 0.045f, v.release = 0.01f;
            AddVoice(out, at, v, 100.0f, v.attack + v.decay, gain * 0.6f, seed, true);
            break;
        case SynthTrack::Drum::None:
            break;
    }
}

// The note a pattern step names over a chord; 'c' is handled by the caller.
int ChordTone(const SynthChord& chord, int octave, char step) {
    // Steps 1 to 4 are root, third, fifth and top note; 5 to 8 are the same an octave up. Step 6
    // gives degree 1 and up 1, the higher third.
    const int degree = (step - '1') % 4;
    const int up = (step - '1') / 4;
    // The second entry is a placeholder that the chord's minor flag replaces. The last is the
    // octave, or 10 semitones in a seventh chord.
    static const int kIntervals[] = {0, 0, 7, 12};
    int interval = kIntervals[degree];
    if (degree == 1) interval = chord.minor ? 3 : 4;
    if (degree == 3 && chord.seventh) interval = 10;
    // Octave 4 with root C gives 12 * 5 = 60. Step 6 over A minor gives 12 * 6 + 9 + 3 = 84.
    return 12 * (octave + 1 + up) + chord.root + interval;
}

void RenderMusic(const SynthPatch& p, std::vector<float>& out) {
    // Default values give 0.6 * 4 / 16 = 0.15 s for a step.
    const double stepSeconds = 60.0 / p.tempo * p.beatsPerBar / p.stepsPerBar;
    const int totalSteps = p.bars * p.stepsPerBar;
    for (std::size_t ti = 0; ti < p.tracks.size(); ++ti) {
        const SynthTrack& track = p.tracks[ti];
        if (track.pattern.empty()) continue;
        for (int step = 0; step < totalSteps; ++step) {
            const char c = track.pattern[step % track.pattern.size()];
            // A dash only lengthens the note before it, which the held count below has already
            // included.
            if (c == '.' || c == '-') continue;
            // Measured from the start of the loop each time, so rounding errors do not add up from
            // step to step.
            const std::size_t at =
                static_cast<std::size_t>(std::llround(step * stepSeconds * kRate));
            // Changes from step to step, so repeated noise hits differ, yet depends only on the
            // patch and the position.
            const uint32_t seed = p.seed * 7919u + static_cast<uint32_t>(ti * 131 + step);
            if (track.drum != SynthTrack::Drum::None) {
                AddDrum(out, at, track.drum, c == 'o' ? 0.5f : 1.0f, track.voice.gain, seed);
                continue;
            }
            int held = 1;
            // Counts the dashes after the note, going round the pattern's end: the 1 in 1---5---
            // is held for 4 steps, 0.6 s at the defaults. The limit keeps a note from being held
            // longer than the loop.
            while (held < totalSteps && track.pattern[(step + held) % track.pattern.size()] == '-')
                ++held;
            // One chord per bar, starting over when the list runs out. A note held across a bar
            // line keeps the chord it started with.
            const SynthChord& chord = p.chords[(step / p.stepsPerBar) % p.chords.size()];
            const float seconds = static_cast<float>(held * stepSeconds);
            // A chord step plays three voices at half gain. An x or o matches neither branch and
            // is silent on a pitched track.
            if (c == 'c') {
                for (char tone : {'1', '2', '3'})
                    AddVoice(out, at, track.voice, MidiFreq(ChordTone(chord, track.octave, tone)),
                             seconds, 0.5f, seed, true);
            } else if (c >= '1' && c <= '8') {
                AddVoice(out, at, track.voice, MidiFreq(ChordTone(chord, track.octave, c)), seconds,
                         1.0f, seed, true);
            }
        }
    }
}

void AddEcho(const SynthPatch& p, std::vector<float>& out) {
    const std::size_t delay = static_cast<std::size_t>(p.echoDelay * kRate);
    // A zero delay would make the loop below read the element it is writing.
    if (delay == 0 || p.echoMix <= 0.0f) return;
    // The repeats get their own buffer so that each reads the dry sound. With feedback 0.5 and mix
    // 0.4 a click of 1 returns as 0.4, 0.2, 0.1, one delay apart, until the buffer ends.
    std::vector<float> wet(out.size(), 0.0f);
    for (std::size_t i = delay; i < out.size(); ++i)
        wet[i] = out[i - delay] + p.echoFeedback * wet[i - delay];
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += p.echoMix * wet[i];
}

}  // namespace

std::vector<int16_t> RenderSynthPatch(const SynthPatch& p) {
    std::vector<float> mix(p.SampleCount(), 0.0f);
    if (p.kind == SynthPatch::Kind::Music) {
        RenderMusic(p, mix);
    } else {
        for (std::size_t i = 0; i < p.layers.size(); ++i) {
            const SynthVoice& v = p.layers[i];
            AddVoice(mix, static_cast<std::size_t>(v.start * kRate), v, v.freq,
                     v.attack + v.decay + v.hold, 1.0f, p.seed * 31u + static_cast<uint32_t>(i),
                     false);
        }
        AddEcho(p, mix);
    }
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    const float target = std::pow(10.0f, p.peakDb / 20.0f);
    // Quiet mixes are raised as well as loud ones lowered, so gains matter only relative to each
    // other. A silent mix gets scale 0 instead of a division by almost nothing.
    const float scale = peak > 1e-6f ? target / peak : 0.0f;
    // 44 samples at this rate. Music gets no fade, since a dip at both ends would be heard at each
    // repeat.
    const std::size_t fade =
        p.kind == SynthPatch::Kind::Effect ? static_cast<std::size_t>(0.002f * kRate) : 0;
    std::vector<int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float s = mix[i] * scale;
        if (fade > 0) {
            // Counts down to 0 at the last sample, so an effect both starts and ends at exactly 0.
            const std::size_t fromEnd = mix.size() - 1 - i;
            if (i < fade) s *= static_cast<float>(i) / fade;
            if (fromEnd < fade) s *= static_cast<float>(fromEnd) / fade;
        }
        // The clamp keeps the rounded value within 16 bits whatever peakDb the patch carries.
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace Engine
