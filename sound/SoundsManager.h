#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/Random.h"
#include "sound/AudioSourceSettings.h"

namespace Engine {
class Preferences;
}

namespace TolvekSound {

// The player of effects and the one looping background track, addressed by table keys. Every
// operation is static and acts on the live instance; without one it does nothing. The device's
// one-shot voices stand for the effects player, its music source for the background player.
// Random picks come from the manager's own seeded source, never the game's.
class SoundsManager : public Engine::Component {
public:
    static constexpr std::string_view IsSoundEnabledKey = "IsSoundEnabled";
    static constexpr std::string_view IsMusicEnabledKey = "IsMusikEnabled";

    // The creation steps: reads both switches (1 when nothing is stored), takes the device,
    // survives scene changes and becomes the instance.
    void Construct(Engine::Preferences& prefs, Engine::AudioDevice& device,
                   std::shared_ptr<AudioSourceSettings> settings, uint64_t seed);

    static SoundsManager* instant() { return instance_.Get(); }
    // Forgets the instance and puts both switches back on; for the composition and fixtures.
    static void ResetStatics();

    std::shared_ptr<AudioSourceSettings> audioSourceSettings;

    static bool IsSoundEnabled() { return _isSoundEnabled; }
    // Stores 1 or 0 under "IsSoundEnabled" at once; stops nothing that plays.
    static void SetIsSoundEnabled(bool value);
    static bool IsMusicEnabled() { return _isMusicEnabled; }
    static void SetIsMusicEnabled(bool value);

    // The table's value for the key, or nullptr.
    static const Modul::Audio* GetSources(std::string_view type);
    static void PlaySound(const Modul::Audio* sources, int index);
    static void PlayFirst(std::string_view type);
    static void PlayWithIndex(std::string_view type, int index);
    static void PlayRandom(std::string_view type);
    static void PlayBackGround(const Modul::Audio* sources, int index);
    static void PlayFirstBackGround(std::string_view type);
    static void PlayRandomBackGround(std::string_view type);
    static void PlayWithIndexBackGround(std::string_view type, int index);
    static void PauseBackGround();
    static void UnpauseBackGround();
    static void Stop(bool isStopMusic, bool isStopSound);

    Engine::AudioDevice* Device() const { return device_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The entry to play, or nullptr (a missing key, a bad index, an absent clip: logged once
    // per key).
    const Modul::AudioClips* Entry(const Modul::Audio* sources, int index, std::string& key);
    std::string KeyOf(const Modul::Audio* sources) const;
    void Complain(const std::string& key, std::string_view what);

    static inline Engine::Ref<SoundsManager> instance_;
    static inline bool _isSoundEnabled = true;
    static inline bool _isMusicEnabled = true;
    static inline Engine::Preferences* prefs_ = nullptr;

    Engine::AudioDevice* device_ = nullptr;
    Engine::Random random_;
    std::set<std::string, std::less<>> complained_;
};

}  // namespace TolvekSound
