#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

// What a sound is, for the log: the table key and the entry index it was played from.
struct SoundCue {
    std::string key;
    int index = 0;
};

// The sound output: overlapping one-shots and one looping music track. Clips are held by the
// caller for as long as the device plays them.
class AudioDevice {
public:
    // Voices: a new one-shot is dropped, never cutting another, when every one-shot voice is
    // busy or this many copies of its clip already play.
    static constexpr int kOneShotVoices = 32;
    static constexpr int kCopiesPerClip = 4;

    virtual ~AudioDevice() = default;
    virtual std::string_view Name() const = 0;

    // Makes the clip ready to play (a buffer per clip); playing an unprepared clip prepares it.
    virtual void Prepare(const AudioClip& clip) { (void)clip; }
    // False when the one-shot was dropped.
    virtual bool PlayOneShot(const AudioClip& clip, float volume, const SoundCue& cue) = 0;
    // Replaces the music track, looping from its start.
    virtual void PlayMusic(const AudioClip& clip, float volume, const SoundCue& cue) = 0;
    virtual void StopMusic() = 0;
    // Ends every running one-shot.
    virtual void StopEffects() = 0;
    virtual void PauseMusic() = 0;
    // Resumes where PauseMusic left it; nothing when not paused.
    virtual void UnpauseMusic() = 0;
    // Application pause or a hidden page: everything holds until the return.
    virtual void SetSuspended(bool suspended) { (void)suspended; }
    // Once a frame, with the real time in seconds.
    virtual void Update(double realTime) { (void)realTime; }
};

// No output at all.
class NullAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    bool PlayOneShot(const AudioClip&, float, const SoundCue&) override { return true; }
    void PlayMusic(const AudioClip&, float, const SoundCue&) override {}
    void StopMusic() override {}
    void StopEffects() override {}
    void PauseMusic() override {}
    void UnpauseMusic() override {}
};

}  // namespace Engine
