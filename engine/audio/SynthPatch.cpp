/*
 * Reads the line-based text of a sound patch into a SynthPatch and works out how long the result
 * sounds. ParseSynthPatch cuts comments, splits a line into words and hands them to ParseLine,
 * which acts on the first word. A layer, track or drum line creates an element and points voice
 * and track at it, so the voice keys after it fill that element through VoiceKey. A fault at any
 * depth is thrown as a ParseError, and ParseSynthPatch turns it into a message with file name and
 * line number. Rules about the patch as a whole are checked after the last line, when kind, layers
 * and tracks are known.
 */
#include "engine/audio/SynthPatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fmt/format.h>

namespace Engine {
namespace {

struct ParseError {
    std::string message;
};

// Reads word i of the line as a number within lo..hi, both ends included. t[0] names the key in
// the messages, so t must not be empty; ParseSynthPatch skips empty lines for this.
float Number(const std::vector<std::string>& t, std::size_t i, float lo, float hi) {
    if (i >= t.size()) throw ParseError{fmt::format("'{}' needs more values", t[0])};
    char* end = nullptr;
    const float v = std::strtof(t[i].c_str(), &end);
    // An unmoved end means no digits were read, and a leftover character refuses input such as
    // 12x. isfinite must come before the range test: nan compares false with both limits and would
    // pass it.
    if (end == t[i].c_str() || *end != '\0' || !std::isfinite(v))
        throw ParseError{fmt::format("'{}' is not a number", t[i])};
    if (v < lo || v > hi)
        throw ParseError{fmt::format("{} {} is outside {}..{}", t[0], t[i], lo, hi)};
    return v;
}

SynthVoice::Wave ParseWave(const std::string& name) {
    if (name == "sine") return SynthVoice::Wave::Sine;
    if (name == "square") return SynthVoice::Wave::Square;
    if (name == "saw") return SynthVoice::Wave::Saw;
    if (name == "triangle") return SynthVoice::Wave::Triangle;
    if (name == "noise") return SynthVoice::Wave::Noise;
    throw ParseError{fmt::format("unknown wave '{}'", name)};
}

// Reads root letter, accidental, m and 7 in that fixed order, i marking how far it has got. Am7
// gives root 9, minor and seventh.
SynthChord ParseChord(const std::string& text) {
    static const int kRoots[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw ParseError{fmt::format("bad chord '{}'", text)};
    SynthChord chord;
    chord.root = kRoots[text[0] - 'A'];
    std::size_t i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        // Adding 11 modulo 12 goes down a semitone without turning negative: Bb is (11 + 11) % 12
        // = 10 and Cb is (0 + 11) % 12 = 11.
        chord.root = (chord.root + (text[i] == '#' ? 1 : 11)) % 12;
        ++i;
    }
    if (i < text.size() && text[i] == 'm') {
        chord.minor = true;
        ++i;
    }
    if (i < text.size() && text[i] == '7') {
        chord.seventh = true;
        ++i;
    }
    // Letters left over mean a wrong order or an unknown suffix: C7m stops at the m and is
    // refused.
    if (i != text.size()) throw ParseError{fmt::format("bad chord '{}'", text)};
    return chord;
}

// Keys a voice takes, in a layer and in a track alike; false when the key is not one.
bool VoiceKey(SynthVoice& v, const std::vector<std::string>& t) {
    const std::string& k = t[0];
    if (k == "gain") {
        v.gain = Number(t, 1, 0.0f, 4.0f);
    } else if (k == "start") {
        v.start = Number(t, 1, 0.0f, 10.0f);
    } else if (k == "freq") {
        v.freq = Number(t, 1, 10.0f, 12000.0f);
        // The end pitch and the sweep time are optional. A field left out keeps its value, which
        // in a new voice is 0: no sweep, or a sweep over the whole voice.
        if (t.size() > 2) v.freqEnd = Number(t, 2, 10.0f, 12000.0f);
        if (t.size() > 3) v.sweepTime = Number(t, 3, 0.001f, 10.0f);
    } else if (k == "sweep") {
        if (t.size() < 2 || (t[1] != "lin" && t[1] != "exp"))
            throw ParseError{"sweep is 'lin' or 'exp'"};
        v.expSweep = t[1] == "exp";
    } else if (k == "env") {
        // All five values are required. The third is a level from 0 to 1, the other four are
        // seconds.
        v.attack = Number(t, 1, 0.0f, 10.0f);
        v.decay = Number(t, 2, 0.0f, 10.0f);
        v.sustain = Number(t, 3, 0.0f, 1.0f);
        v.hold = Number(t, 4, 0.0f, 10.0f);
        v.release = Number(t, 5, 0.0f, 10.0f);
    } else if (k == "lowpass") {
        v.lowpass = Number(t, 1, 20.0f, 11000.0f);
        if (t.size() > 2) v.lowpassEnd = Number(t, 2, 20.0f, 11000.0f);
    } else if (k == "highpass") {
        v.highpass = Number(t, 1, 20.0f, 11000.0f);
    } else if (k == "vibrato") {
        v.vibratoRate = Number(t, 1, 0.0f, 40.0f);
        v.vibratoDepth = Number(t, 2, 0.0f, 12.0f);
    } else if (k == "duty") {
        v.duty = Number(t, 1, 0.05f, 0.95f);
    } else if (k == "detune") {
        v.detune = Number(t, 1, -100.0f, 100.0f);
    } else {
        // Nothing has been changed here, and ParseLine reports the key as unknown.
        return false;
    }
    return true;
}

// Applies one line to the patch. voice and track are references to the caller's pointers, so the
// element a line opens is still the target when the next line comes.
void ParseLine(SynthPatch& p, const std::vector<std::string>& t, SynthVoice*& voice,
               SynthTrack*& track) {
    const std::string& k = t[0];
    if (k == "kind") {
        if (t.size() < 2 || (t[1] != "effect" && t[1] != "music"))
            throw ParseError{"kind is 'effect' or 'music'"};
        p.kind = t[1] == "music" ? SynthPatch::Kind::Music : SynthPatch::Kind::Effect;
    } else if (k == "seed") {
        // Whole numbers up to a million are exact in a float, so the seed arrives as written; a
        // fraction is cut off.
        p.seed = static_cast<uint32_t>(Number(t, 1, 0.0f, 1e6f));
    } else if (k == "length") {
        // The lower limit keeps 0 out of the text, since a length of 0 tells Duration to work it
        // out from the layers.
        p.length = Number(t, 1, 0.01f, SynthPatch::kMaxEffectSeconds);
    } else if (k == "peak") {
        p.peakDb = Number(t, 1, -30.0f, -1.0f);
    } else if (k == "echo") {
        p.echoDelay = Number(t, 1, 0.01f, 1.0f);
        p.echoFeedback = Number(t, 2, 0.0f, 0.9f);
        p.echoMix = Number(t, 3, 0.0f, 1.0f);
    } else if (k == "tempo") {
        p.tempo = Number(t, 1, 40.0f, 240.0f);
    } else if (k == "bars") {
        // The cast cuts a fraction, so 4.9 bars become 4. The lower limit of 1 here and for steps
        // keeps the renderer from dividing by zero.
        p.bars = static_cast<int>(Number(t, 1, 1.0f, 64.0f));
    } else if (k == "beats") {
        p.beatsPerBar = static_cast<int>(Number(t, 1, 1.0f, 12.0f));
    } else if (k == "steps") {
        p.stepsPerBar = static_cast<int>(Number(t, 1, 1.0f, 64.0f));
    } else if (k == "chords") {
        if (t.size() < 2) throw ParseError{"chords needs at least one chord"};
        // A second chords line replaces the first, unlike pattern lines, which add up.
        p.chords.clear();
        for (std::size_t i = 1; i < t.size(); ++i) p.chords.push_back(ParseChord(t[i]));
    } else if (k == "layer") {
        if (t.size() < 2) throw ParseError{"layer needs a wave"};
        p.layers.push_back({});
        p.layers.back().wave = ParseWave(t[1]);
        // push_back may move the elements, so the pointer is taken anew after each one; a pointer
        // to an earlier layer must not be kept.
        voice = &p.layers.back();
        // Without a track, a pattern or octave line after a layer is refused instead of changing
        // the track before it.
        track = nullptr;
    } else if (k == "track" || k == "drum") {
        if (t.size() < 3) throw ParseError{fmt::format("{} needs a name and a kind", k)};
        p.tracks.push_back({});
        track = &p.tracks.back();
        track->name = t[1];
        if (k == "track") {
            // drum stays None here, which is how RenderMusic tells a pitched track from a drum.
            track->voice.wave = ParseWave(t[2]);
        } else if (t[2] == "kick") {
            track->drum = SynthTrack::Drum::Kick;
        } else if (t[2] == "snare") {
            track->drum = SynthTrack::Drum::Snare;
        } else if (t[2] == "hat") {
            track->drum = SynthTrack::Drum::Hat;
        } else {
            throw ParseError{fmt::format("unknown drum '{}'", t[2])};
        }
        voice = &track->voice;
    } else if (k == "pattern") {
        if (!track) throw ParseError{"pattern outside a track"};
        if (t.size() < 2) throw ParseError{"pattern needs steps"};
        // Words are joined without the spaces, so steps can be written in groups: 1--- 5--- gives
        // the eight steps 1---5---. Further pattern lines of the track are appended.
        for (std::size_t i = 1; i < t.size(); ++i) track->pattern += t[i];
        for (char c : track->pattern)
            if (!std::strchr(".-12345678cxo", c))
                throw ParseError{fmt::format("pattern step '{}' is not one of .-12345678cxo", c)};
    } else if (k == "octave") {
        if (!track) throw ParseError{"octave outside a track"};
        track->octave = static_cast<int>(Number(t, 1, 0.0f, 8.0f));
    } else if (!voice || !VoiceKey(*voice, t)) {
        throw ParseError{voice ? fmt::format("unknown key '{}'", k)
                               : fmt::format("'{}' before any layer or track", k)};
    }
}

}  // namespace

double SynthPatch::Duration() const {
    // With the default 4 bars of 4 beats at tempo 100 this is 16 * 60 / 100 = 9.6 s. Note tails
    // add nothing because they wrap into the start.
    if (kind == Kind::Music) return bars * beatsPerBar * 60.0 / tempo;
    // A length given in the text wins as it is, with no echo tail added.
    if (length > 0.0f) return length;
    double longest = 0.0;
    for (const auto& l : layers) longest = std::max(longest, double(l.start + l.Length()));
    if (echoDelay > 0.0f && echoMix > 0.0f) {
        // Repeats until they fall below -40 dB.
        int repeats = 1;
        // With feedback 0.5 the gain runs 0.5, 0.25 and so on to 0.0156 before it drops below
        // 0.01, which makes 7 repeats; a delay of 0.2 s then adds 1.4 s. Feedback 0 leaves one
        // repeat, and high feedback stops at 8.
        for (float g = echoFeedback; g > 0.01f && repeats < 8; g *= echoFeedback) ++repeats;
        longest += echoDelay * repeats;
    }
    return std::min(longest, double(kMaxEffectSeconds));
}

std::size_t SynthPatch::SampleCount() const {
    // Rounds rather than cuts, so a product that lands just under a whole number does not lose a
    // sample: 9.6 s gives 211680.
    return static_cast<std::size_t>(std::llround(Duration() * kSampleRate));
}

std::optional<SynthPatch> ParseSynthPatch(std::string_view text, std::string_view fileName,
                                          std::string& error) {
    SynthPatch patch;
    SynthVoice* voice = nullptr;
    SynthTrack* track = nullptr;
    std::istringstream in{std::string(text)};
    std::string line;
    // Counts blank and comment lines too, to match an editor. A fault found after the loop carries
    // the number of the last line read, or 0 for empty text.
    int number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            std::istringstream words(line);
            std::vector<std::string> tokens;
            // Extraction splits at any white space, which also drops the carriage return of a
            // Windows line ending.
            for (std::string w; words >> w;) tokens.push_back(w);
            if (tokens.empty()) continue;
            ParseLine(patch, tokens, voice, track);
        }
        if (patch.kind == SynthPatch::Kind::Effect && patch.layers.empty())
            throw ParseError{"an effect needs at least one layer"};
        if (patch.kind == SynthPatch::Kind::Music) {
            if (patch.tracks.empty()) throw ParseError{"music needs at least one track"};
            // RenderMusic picks the chord modulo the size of this list, so it must not be empty.
            // The default chord is C major.
            if (patch.chords.empty()) patch.chords.push_back({});
            // Each value may be in range and the loop still far too long: 64 bars of 12 beats at
            // tempo 40 would last 1152 s.
            if (patch.Duration() > SynthPatch::kMaxMusicSeconds)
                throw ParseError{fmt::format("the loop lasts {:.1f} s, more than {} s",
                                             patch.Duration(), SynthPatch::kMaxMusicSeconds)};
        }
    } catch (const ParseError& e) {
        error = fmt::format("{}:{}: {}", fileName, number, e.message);
        return std::nullopt;
    }
    return patch;
}

}  // namespace Engine
