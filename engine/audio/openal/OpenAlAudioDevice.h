#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace Engine {

// OpenAL output (OpenAL Soft on the desktop, Emscripten's Web Audio OpenAL in the browser): a
// buffer per clip, kOneShotVoices one-shot sources and one looping music source. In the
// browser the audio context starts suspended until the first gesture: one-shots asked for
// meanwhile are dropped and the music waits to start at the resume.
class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the default device; nullptr (and one log line) when there is none.
    static std::unique_ptr<OpenAlAudioDevice> Open();
    // Plays on a device opened elsewhere (a loopback device in tests); takes it over.
    static std::unique_ptr<OpenAlAudioDevice> OnDevice(ALCdevice* device, const int* attributes);
    ~OpenAlAudioDevice() override;

    std::string_view Name() const override { return "openal"; }
    void Prepare(const AudioClip& clip) override;
    bool PlayOneShot(const AudioClip& clip, float volume, const SoundCue& cue) override;
    void PlayMusic(const AudioClip& clip, float volume, const SoundCue& cue) override;
    void StopMusic() override;
    void StopEffects() override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    void SetSuspended(bool suspended) override;
    void Update(double realTime) override;

    // Whether output runs: false while suspended, or in the browser before the first gesture.
    bool IsRunning() const;
    bool IsMusicPending() const { return pendingMusic_ != nullptr; }
    bool IsMusicPlaying() const;
    // Seconds into the music clip.
    float MusicOffset() const;

private:
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context);
    unsigned Buffer(const AudioClip& clip);
    void StartMusic(const AudioClip& clip, float volume);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<const AudioClip*, unsigned> buffers_;
    std::vector<unsigned> oneShots_;
    std::vector<const AudioClip*> oneShotClips_;
    unsigned music_ = 0;
    const AudioClip* pendingMusic_ = nullptr;
    float pendingVolume_ = 1.0f;
    bool suspended_ = false;
    bool canPauseDevice_ = false;
    std::vector<unsigned> heldBySuspend_;
};

}  // namespace Engine
