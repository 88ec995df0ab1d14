#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/HapticsDevice.h"
#include "engine/audio/SoundLog.h"

namespace Engine {

// The headless output: writes every operation to a SoundLog and keeps the same voice rules as
// the real devices (one-shots last their clip's length in real time).
class RecordingAudioDevice final : public AudioDevice {
public:
    explicit RecordingAudioDevice(SoundLog& log) : log_(log) {}

    std::string_view Name() const override { return "recording"; }
    bool PlayOneShot(const AudioClip& clip, float volume, const SoundCue& cue) override;
    void PlayMusic(const AudioClip& clip, float volume, const SoundCue& cue) override;
    void StopMusic() override;
    void StopEffects() override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    void SetSuspended(bool suspended) override { suspended_ = suspended; }

    int PlayingOneShots() const;
    bool IsMusicPlaying() const { return music_ && !musicPaused_; }
    const AudioClip* Music() const { return music_; }

private:
    struct Voice {
        const AudioClip* clip;
        double end;
    };
    void Prune() const;

    SoundLog& log_;
    mutable std::vector<Voice> voices_;
    const AudioClip* music_ = nullptr;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

// Haptics written to the same log (player "haptic", op "play", the pattern as key).
class RecordingHaptics final : public HapticsDevice {
public:
    explicit RecordingHaptics(SoundLog& log) : log_(log) {}
    void Play(HapticPattern pattern) override;

private:
    SoundLog& log_;
};

}  // namespace Engine
