/*
 * Turns static play calls into device calls. A key goes through GetSources to an Audio in the
 * settings table, an index is given or picked, and PlaySound or PlayBackGround passes both through
 * Entry before the device gets the clip. Effects and music share this path but obey separate
 * switches, read when the call is made. Construct has to run first: until it sets instance_, the
 * play, pause and stop calls do nothing. Problems reported through Complain are logged once per
 * key and never stop the caller.
 */
#include "sound/SoundsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"

namespace TolvekSound {

void SoundsManager::Construct(Engine::Preferences& prefs, Engine::AudioDevice& device,
                              std::shared_ptr<AudioSourceSettings> settings, uint64_t seed) {
    prefs_ = &prefs;
    // Only a stored 1 means on: a missing value falls back to 1, while 0 or 2 reads as off.
    _isSoundEnabled = prefs.GetInt(IsSoundEnabledKey, 1) == 1;
    _isMusicEnabled = prefs.GetInt(IsMusicEnabledKey, 1) == 1;
    device_ = &device;
    audioSourceSettings = std::move(settings);
    random_.Seed(seed);
    GetWorld().DontDestroyOnLoad(GetGameObject());
    // Published last, because the static calls check only the instance and then use device_
    // without a null test.
    instance_.Reset(this);
}

// Dropping prefs_ as well means that later switch changes stay in memory until the next Construct
// supplies a store.
void SoundsManager::ResetStatics() {
    instance_.Reset();
    _isSoundEnabled = true;
    _isMusicEnabled = true;
    prefs_ = nullptr;
}

void SoundsManager::OnDestroy() {
    // A newer manager may already hold the slot; clearing it unconditionally would cut off that
    // live one.
    if (instance_.Get() == this) instance_.Reset();
}

void SoundsManager::Update() {
    if (device_) device_->Update(GetWorld().GetTime().RealTime());
}

void SoundsManager::SetIsSoundEnabled(bool value) {
    _isSoundEnabled = value;
    if (!prefs_) return;
    prefs_->SetInt(IsSoundEnabledKey, value ? 1 : 0);
    prefs_->Save();
}

// Changes only the switch and its stored value. The device is not told, so a track already playing
// is left to Stop or PauseBackGround.
void SoundsManager::SetIsMusicEnabled(bool value) {
    _isMusicEnabled = value;
    if (!prefs_) return;
    prefs_->SetInt(IsMusicEnabledKey, value ? 1 : 0);
    prefs_->Save();
}

// The result is borrowed from the table's shared_ptr, so a Set on the same key or a Clear can end
// its life. A key that holds no value gives nullptr just like an absent one.
const Modul::Audio* SoundsManager::GetSources(std::string_view type) {
    auto* self = instant();
    if (!self || !self->audioSourceSettings) return nullptr;
    return self->audioSourceSettings->Sounds().Get(type);
}

// Searches backwards from value to key by address, in insertion order. If two keys share one
// Audio, the earlier key is reported for both.
std::string SoundsManager::KeyOf(const Modul::Audio* sources) const {
    if (!audioSourceSettings) return {};
    const auto& table = audioSourceSettings->Sounds();
    for (std::size_t i = 0; i < table.Count(); ++i)
        if (table.Values()[i].get() == sources) return table.Keys()[i];
    return {};
}

void SoundsManager::Complain(const std::string& key, std::string_view what) {
    // The set remembers the key, not the problem: after "entry 0 has no clip", a negative index on
    // the same key is no longer logged.
    if (!complained_.insert(key).second) return;
    Engine::Log::Warning("Sound '" + key + "': " + std::string(what) + "; it plays nothing.");
}

// Requires a non-null sources, which the callers check. It fills key before any test, so that the
// caller can tag the voice with it and the log can name it.
const Modul::AudioClips* SoundsManager::Entry(const Modul::Audio* sources, int index,
                                              std::string& key) {
    key = KeyOf(sources);
    if (index < 0) {
        Complain(key, "negative entry index");
        return nullptr;
    }
    // Negative values must be gone by now, since the cast would turn -1 into a huge number and it
    // would leave here unlogged. An index past the end returns without a message.
    if (static_cast<std::size_t>(index) >= sources->audioClip.size()) return nullptr;
    const auto& entry = sources->audioClip[index];
    if (!entry.audioClip) {
        Complain(key, "entry " + std::to_string(index) + " has no clip");
        return nullptr;
    }
    return &entry;
}

void SoundsManager::PlaySound(const Modul::Audio* sources, int index) {
    auto* self = instant();
    if (!self || !sources || !_isSoundEnabled) return;
    std::string key;
    if (const auto* entry = self->Entry(sources, index, key))
        self->device_->PlayOneShot(*entry->audioClip, entry->volume, {key, index});
}

void SoundsManager::PlayFirst(std::string_view type) {
    const auto* sources = GetSources(type);
    // No return is needed after the message, because PlaySound ignores null sources.
    if (!sources && instant()) instant()->Complain(std::string(type), "no such key");
    PlaySound(sources, 0);
}

void SoundsManager::PlayWithIndex(std::string_view type, int index) {
    const auto* sources = GetSources(type);
    if (!sources) {
        if (instant()) instant()->Complain(std::string(type), "no such key");
        return;
    }
    // The size is cast to int to keep the comparison signed: -1 passes and is logged by Entry,
    // whereas index 3 of three clips ends here.
    if (index < static_cast<int>(sources->audioClip.size())) PlaySound(sources, index);
}

void SoundsManager::PlayRandom(std::string_view type) {
    auto* self = instant();
    const auto* sources = GetSources(type);
    if (!self) return;
    if (!sources) {
        self->Complain(std::string(type), "no such key");
        return;
    }
    // The draw happens before PlaySound looks at the switch, so random_ advances even while sound
    // is off. PlayRandomBackGround draws from the same sequence.
    PlaySound(sources, self->random_.Range(0, static_cast<int>(sources->audioClip.size())));
}

void SoundsManager::PlayBackGround(const Modul::Audio* sources, int index) {
    auto* self = instant();
    if (!self || !sources || !_isMusicEnabled) return;
    std::string key;
    if (const auto* entry = self->Entry(sources, index, key))
        self->device_->PlayMusic(*entry->audioClip, entry->volume, {key, index});
}

void SoundsManager::PlayFirstBackGround(std::string_view type) {
    const auto* sources = GetSources(type);
    if (!sources && instant()) instant()->Complain(std::string(type), "no such key");
    PlayBackGround(sources, 0);
}

void SoundsManager::PlayRandomBackGround(std::string_view type) {
    auto* self = instant();
    const auto* sources = GetSources(type);
    if (!self) return;
    if (!sources) {
        self->Complain(std::string(type), "no such key");
        return;
    }
    PlayBackGround(sources, self->random_.Range(0, static_cast<int>(sources->audioClip.size())));
}

void SoundsManager::PlayWithIndexBackGround(std::string_view type, int index) {
    const auto* sources = GetSources(type);
    if (!sources && instant()) instant()->Complain(std::string(type), "no such key");
    PlayBackGround(sources, index);
}

void SoundsManager::PauseBackGround() {
    if (auto* self = instant()) self->device_->PauseMusic();
}

void SoundsManager::UnpauseBackGround() {
    if (auto* self = instant()) self->device_->UnpauseMusic();
}

// The music flag comes first: Stop(true, false) ends the track and leaves the effects running.
void SoundsManager::Stop(bool isStopMusic, bool isStopSound) {
    auto* self = instant();
    if (!self) return;
    if (isStopSound) self->device_->StopEffects();
    if (isStopMusic) self->device_->StopMusic();
}

}  // namespace TolvekSound

namespace {
// The constant exists for its initialiser, which hands ResetStatics to the process state during
// static initialisation.
const bool kProcessStateRegistered =
    Engine::ProcessState::Register(&TolvekSound::SoundsManager::ResetStatics);
}  // namespace
