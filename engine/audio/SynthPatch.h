#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One voice: an oscillator or noise with an envelope, a pitch sweep and simple filters.
struct SynthVoice {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float start = 0.0f;  // seconds after the clip starts (effects)
    float freq = 440.0f;
    float freqEnd = 0.0f;    // 0: no sweep
    float sweepTime = 0.0f;  // 0: over the whole voice
    bool expSweep = true;
    float attack = 0.005f, decay = 0.1f, sustain = 0.0f, hold = 0.0f, release = 0.05f;
    float lowpass = 0.0f, lowpassEnd = 0.0f;  // Hz; 0: off
    float highpass = 0.0f;
    float vibratoRate = 0.0f, vibratoDepth = 0.0f;  // Hz, semitones
    float duty = 0.5f;
    float detune = 0.0f;  // cents
    // Seconds from the start to the end of the release.
    float Length() const { return attack + decay + hold + release; }
};

// A music part: a voice played on a step pattern over the chords, or a drum.
struct SynthTrack {
    enum class Drum { None, Kick, Snare, Hat };
    std::string name;
    SynthVoice voice;
    Drum drum = Drum::None;
    int octave = 4;
    std::string pattern;
};

struct SynthChord {
    int root = 0;  // semitones above C
    bool minor = false;
    bool seventh = false;
};

// The parameters of one clip, read from text: an effect (layers of voices, echo) or a music
// loop (tempo, bars, chords, tracks).
struct SynthPatch {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    uint32_t seed = 1;
    float length = 0.0f;  // effects: 0 means the longest layer plus the echo tail
    float peakDb = -1.0f;
    float echoDelay = 0.0f, echoFeedback = 0.0f, echoMix = 0.0f;
    std::vector<SynthVoice> layers;
    float tempo = 100.0f;
    int bars = 4;
    int beatsPerBar = 4;
    int stepsPerBar = 16;
    std::vector<SynthChord> chords;
    std::vector<SynthTrack> tracks;

    static constexpr int kSampleRate = 22050;
    static constexpr float kMaxEffectSeconds = 4.0f;
    static constexpr float kMaxMusicSeconds = 60.0f;

    // Seconds of sound: the effect's length, or one exact loop of the music.
    double Duration() const;
    std::size_t SampleCount() const;
};

// Reads a patch; on a bad line returns nullopt with "file:line: reason" in error.
std::optional<SynthPatch> ParseSynthPatch(std::string_view text, std::string_view fileName,
                                          std::string& error);

}  // namespace Engine
