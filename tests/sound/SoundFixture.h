/*
 * Supplies the sound tests with builders for clips and table entries, and with a fixture that runs
 * the sound manager on a recording device. What the manager plays ends up in one log, which Ops
 * flattens to strings for comparison. The constructor fills the table but does not make the
 * manager: a test calls Create itself, and may call it again after ResetStatics to act out a
 * restart, because the preferences outlive the manager.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "sound/SoundsManager.h"

namespace SoundTests {

inline Engine::AudioClipPtr Clip(const std::string& name, double seconds = 0.5) {
    // The sample count is cut to a whole number: 0.5 s gives 11025 samples, all silent.
    return std::make_shared<Engine::AudioClip>(
        name, 22050, std::vector<int16_t>(static_cast<std::size_t>(seconds * 22050), 0));
}

inline std::shared_ptr<Modul::Audio> Entries(std::vector<Modul::AudioClips> clips) {
    auto audio = std::make_shared<Modul::Audio>();
    audio->audioClip = std::move(clips);
    return audio;
}

// A sound manager on a recording device with a small table:
//   "one"   [a 0.5]        "three" [x 0.2, y 0.4, z 0.6]   "empty" []
//   "holes" [absent, b]    "music" [m1 0.3, m2 0.7]        "none" (no value)
struct SoundFixture : ::testing::Test {
    SoundFixture() {
        // The manager's state is static, so without a reset here and in the destructor one test
        // would see what another left behind.
        TolvekSound::SoundsManager::ResetStatics();
        settings->sounds.Set("one", Entries({{Clip("a"), 0.5f}}));
        settings->sounds.Set("three",
                             Entries({{Clip("x"), 0.2f}, {Clip("y"), 0.4f}, {Clip("z"), 0.6f}}));
        settings->sounds.Set("empty", Entries({}));
        settings->sounds.Set("holes", Entries({{nullptr, 1.0f}, {Clip("b"), 1.0f}}));
        settings->sounds.Set("music", Entries({{Clip("m1", 10), 0.3f}, {Clip("m2", 10), 0.7f}}));
        settings->sounds.Set("none", nullptr);
        // Adding clock to real time lets a test end running one-shots by raising that field,
        // without stepping the world.
        log.SetClock([this] {
            const auto& t = world.GetTime();
            return Engine::SoundLog::Stamp{t.FrameCount(), t.GameTime(), t.RealTime() + clock};
        });
    }
    ~SoundFixture() override { TolvekSound::SoundsManager::ResetStatics(); }

    void Create() {
        auto& object = world.CreateGameObject("SoundsManager");
        object.AddComponent<TolvekSound::SoundsManager>().Construct(prefs, device, settings, 7);
    }

    // "player op key/index clip volume" per entry, for compact expectations.
    std::vector<std::string> Ops() const {
        std::vector<std::string> out;
        for (const auto& e : log.Entries()) {
            std::string s = e.player + " " + e.op;
            // Entries without a clip come out as two words, such as "music stop". Key, index and
            // volume are left out, so tests of those read the log directly.
            if (!e.clip.empty()) s += " " + e.clip;
            out.push_back(s);
        }
        return out;
    }

    Engine::World world;
    Engine::Preferences prefs{std::make_unique<Engine::MemoryPreferencesStorage>()};
    Engine::SoundLog log;
    // Refers to log, so it has to be declared after it.
    Engine::RecordingAudioDevice device{log};
    std::shared_ptr<TolvekSound::AudioSourceSettings> settings =
        std::make_shared<TolvekSound::AudioSourceSettings>();
    double clock = 0.0;  // extra real seconds, to let one-shots end
};

}  // namespace SoundTests
