/*
 * Checks the text format for synthesized sounds, the renderer that turns a parsed patch into
 * 16-bit samples, and the WAV encoder and decoder. Patches go through Parse and then
 * RenderSynthPatch, whose samples are judged by length, level, edges and repeatability. The error
 * tests feed broken text or bytes and look for part of the expected message.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/SynthPatch.h"
#include "engine/audio/SynthRender.h"
#include "engine/audio/WavFile.h"

namespace Engine {
namespace {

// The noise layer is what makes the repeatability check meaningful, since noise has to come out
// the same for the same patch.
constexpr const char* kEffect = R"(# a test
seed 4
echo 0.05 0.3 0.3
layer square
  freq 800 200 0.1
  env 0.001 0.1 0.2 0.05 0.05
layer noise
  gain 0.5
  lowpass 3000 200
  env 0.001 0.05 0 0 0.02
)";

// Two bars of four beats at 120 beats a minute last 2 * 4 * 60 / 120 = 4 seconds, the duration the
// music test expects.
constexpr const char* kMusic = R"(kind music
tempo 120
bars 2
chords Am F
track bass triangle
  octave 2
  env 0.01 0.1 0.5 0 0.6
  pattern 1...3...5---1-..
drum k kick
  pattern x...x...x...x...
)";

// A parse failure is recorded with its message, and the empty patch handed back lets the test go
// on without reading an empty optional.
SynthPatch Parse(const char* text) {
    std::string error;
    auto patch = ParseSynthPatch(text, "t.txt", error);
    EXPECT_TRUE(patch) << error;
    return patch.value_or(SynthPatch{});
}

TEST(SynthPatch, BadLinesAreRejectedWithFileAndLine) {
    // The second text needs to appear only somewhere in the error, so entries stop before the
    // changeable tail. The long tune fails because 64 bars at tempo 40 take 64 * 4 * 60 / 40 = 384
    // seconds.
    const std::pair<const char*, const char*> cases[] = {
        {"layer sine\n  frq 100\n", "t.txt:2: unknown key 'frq'"},
        {"gain 1\n", "t.txt:1: 'gain' before any layer or track"},
        {"layer sine\n\n  freq abc\n", "t.txt:3: 'abc' is not a number"},
        {"layer sine\nfreq 5\n", "t.txt:2: freq 5 is outside"},
        {"layer flute\n", "t.txt:1: unknown wave 'flute'"},
        {"seed 1\n", "an effect needs at least one layer"},
        {"kind music\nchords H\n", "t.txt:2: bad chord 'H'"},
        {"kind music\ntrack a sine\npattern 1.q.\n", "t.txt:3: pattern step 'q'"},
        {"kind music\ntempo 40\nbars 64\ntrack a sine\npattern 1\n", "more than 60 s"},
        {"length 9\nlayer sine\n", "t.txt:1: length 9 is outside"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseSynthPatch(text, "t.txt", error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
}

TEST(SynthRender, AnEffectIsBoundedFadedAndTheSameEveryTime) {
    const SynthPatch patch = Parse(kEffect);
    const auto samples = RenderSynthPatch(patch);
    // Fatal on purpose: the checks below read the first, last and sixth sample.
    ASSERT_EQ(samples.size(), patch.SampleCount());
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    // The limit works out as 32767 * 0.891 = 29203, plus one for rounding.
    EXPECT_LE(peak, int(32767 * std::pow(10.0, -1.0 / 20.0)) + 1) << "at most -1 dBFS";
    EXPECT_GT(peak, 20000);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    // Within the 2-ms fades the level only grows from zero.
    EXPECT_LT(std::abs(int(samples[5])), peak / 4);
    EXPECT_EQ(RenderSynthPatch(patch), samples);
}

TEST(SynthRender, MusicIsOneExactLoopWithItsTailsFoldedIntoTheStart) {
    const SynthPatch patch = Parse(kMusic);
    EXPECT_DOUBLE_EQ(patch.Duration(), 4.0);
    const auto samples = RenderSynthPatch(patch);
    ASSERT_EQ(samples.size(), 4u * SynthPatch::kSampleRate);
    // The held last note rings on past the loop's end, so the start is not silent before the
    // first attack has had time to rise: the seam joins sound to sound.
    const int seam = std::abs(int(samples.front()) - int(samples.back()));
    EXPECT_LT(seam, 3000);
    double rms = 0;
    // Silence would pass the seam check too, so the loop must also have real level.
    for (int16_t s : samples) rms += double(s) * s;
    EXPECT_GT(std::sqrt(rms / samples.size()), 1000.0);
}

TEST(WavFile, RoundTripsAndRefusesHeadersThatLie) {
    const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768};
    const std::string bytes = EncodeWav(samples, 22050);
    std::string error;
    auto wav = DecodeWav(bytes, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_EQ(wav->samples, samples);

    // Offsets follow the 44-byte header: the data size starts at 40 and the sample width at 34.
    // Five samples take 10 bytes, so a low size byte of 0x7f claims 127.
    std::string longData = bytes;
    longData[40] = '\x7f';  // data size past the end
    std::string eightBit = bytes;
    eightBit[34] = 8;
    const std::pair<std::string, const char*> bad[] = {
        {"", "not a RIFF"},
        {bytes.substr(0, 30), "runs past the end"},
        {longData, "runs past the end"},
        {eightBit, "16-bit"},
        {bytes.substr(0, 12), "no data chunk"},
    };
    for (const auto& [text, reason] : bad) {
        error.clear();
        EXPECT_FALSE(DecodeWav(text, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine
