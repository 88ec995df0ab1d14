// Renders through OpenAL Soft's loopback device and reads the mix. Only where the desktop's
// OpenAL is built in.
#ifdef MARCHLINES_HAS_OPENAL

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/openal/OpenAlAudioDevice.h"

namespace Engine {
namespace {

// Shared by the device and the test tones, so lengths convert the same way: Mix(0.2) renders 0.2 *
// 22050 = 4410 samples.
constexpr int kRate = 22050;

// Drives a device that has no speaker behind it. Sound advances only when Mix renders it, so a
// test decides how much audio time passes between two calls.
struct Loopback : ::testing::Test {
    void SetUp() override {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
            GTEST_SKIP() << "no ALC_SOFT_loopback";
        // Extension functions are looked up by name at run time, hence the check above that the
        // extension is present.
        openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        ALCdevice* loop = openLoopback(nullptr);
        ASSERT_NE(loop, nullptr);
        raw = loop;
        // Key and value pairs closed by a zero. Mono float makes one rendered frame exactly one
        // element of the buffer in Mix; another layout would overrun it.
        const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kRate,
                                  0};
        device = OpenAlAudioDevice::OnDevice(loop, attributes);
        ASSERT_NE(device, nullptr);
    }
    // RMS of the next seconds of the mix.
    double Mix(double seconds) {
        // Rendering moves playback on even if the caller drops the result.
        std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
        render(raw, out.data(), static_cast<ALCsizei>(out.size()));
        double sum = 0;
        for (float s : out) sum += double(s) * s;
        return std::sqrt(sum / out.size());
    }
    static AudioClipPtr Tone(const char* name, double seconds) {
        std::vector<int16_t> s(static_cast<std::size_t>(seconds * kRate));
        // At full volume the tone's own RMS is about 16000 / 32768 / 1.414 = 0.35, clear of the
        // 0.1 that counts as sounding.
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<int16_t>(16000 * std::sin(2 * 3.14159265 * 440 * i / kRate));
        return std::make_shared<AudioClip>(name, kRate, std::move(s));
    }

    LPALCLOOPBACKOPENDEVICESOFT openLoopback = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    ALCdevice* raw = nullptr;
    std::unique_ptr<OpenAlAudioDevice> device;
};

TEST_F(Loopback, AOneShotSoundsScaledByItsVolumeAndStopSilencesIt) {
    const auto tone = Tone("tone", 1.0);
    ASSERT_TRUE(device->PlayOneShot(*tone, 1.0f, {"t", 0}));
    const double loud = Mix(0.2);
    EXPECT_GT(loud, 0.1);
    device->StopEffects();
    EXPECT_LT(Mix(0.1), 1e-4);
    ASSERT_TRUE(device->PlayOneShot(*tone, 0.25f, {"t", 0}));
    // Compared as a ratio, so a constant gain in the mixer cancels out.
    EXPECT_NEAR(Mix(0.2) / loud, 0.25, 0.05);
    device->StopEffects();
}

TEST_F(Loopback, MusicLoopsPastItsLengthAndResumesAtThePausedOffset) {
    const auto loop = Tone("loop", 0.3);
    device->PlayMusic(*loop, 1.0f, {"m", 0});
    // Half a second is already past the 0.3 s clip, so sound after it proves the loop.
    Mix(0.5);
    EXPECT_GT(Mix(0.2), 0.1) << "still sounding past its length";
    device->PauseMusic();
    const float at = device->MusicOffset();
    EXPECT_LT(Mix(0.2), 1e-4);
    device->UnpauseMusic();
    EXPECT_NEAR(device->MusicOffset(), at, 0.01);
    EXPECT_GT(Mix(0.1), 0.1);
    device->StopMusic();
    EXPECT_LT(Mix(0.1), 1e-4);
}

TEST_F(Loopback, FourCopiesOfAClipAtMostAndNeverACut) {
    const auto tone = Tone("tone", 1.0);
    // Nothing is rendered between these calls, so no copy can finish and free its place.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(device->PlayOneShot(*tone, 0.1f, {"t", 0}));
    EXPECT_FALSE(device->PlayOneShot(*tone, 0.1f, {"t", 0}));
    const auto other = Tone("other", 1.0);
    EXPECT_TRUE(device->PlayOneShot(*other, 0.1f, {"o", 0}));
}

}  // namespace
}  // namespace Engine

#endif
