/*
 * Plays audio clips through OpenAL with a fixed pool of sources for one-shot sounds and one
 * looping source for music. Open and OnDevice set up device and context before the constructor
 * creates the sources. Buffer uploads a clip on first use and finds it again by its address, so a
 * clip must stay alive and in place while the device uses it. One-shots are refused while
 * IsRunning is false, whereas music is remembered in pendingMusic_ and started by Update, which
 * therefore has to be called regularly.
 */
#include "engine/audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#else
#include <emscripten.h>
#endif

#include "engine/util/Log.h"

#include <utility>

#ifdef __EMSCRIPTEN__
// clang-format off
// The page's audio context: 0 none, 1 waiting (suspended), 2 running.
EM_JS(int, ml_audio_context_state, (), {
    var ctx = (typeof AL !== 'undefined' && AL.currentCtx) ? AL.currentCtx.audioCtx : null;
    if (!ctx) return 0;
    return ctx.state === 'running' ? 2 : 1;
});
// Resumes the context on the first pointer, touch or key, whichever comes first.
EM_JS(void, ml_audio_resume_on_gesture, (), {
    var ctx = (typeof AL !== 'undefined' && AL.currentCtx) ? AL.currentCtx.audioCtx : null;
    if (!ctx) return;
    Module['marchlinesAudioContext'] = ctx;
    var resume = function() {
        // The held flag keeps a click or key press from waking the sound while the game itself has
        // suspended it.
        if (ctx.state === 'suspended' && !Module['marchlinesAudioHeld']) ctx.resume();
    };
    [ 'pointerdown', 'touchstart', 'mousedown', 'keydown' ].forEach(function(name) {
        // The listeners stay in place, so a later gesture can resume the context again. Capturing
        // lets them see events that an element further down stops.
        document.addEventListener(name, resume, {capture : true, passive : true});
    });
});
// The flag is stored before the context is tested, so a hold set early still counts once there is
// a context.
EM_JS(void, ml_audio_hold, (int held), {
    var ctx = Module['marchlinesAudioContext'];
    Module['marchlinesAudioHeld'] = !!held;
    if (!ctx) return;
    if (held)
        ctx.suspend();
    else
        ctx.resume();
});
// clang-format on
#endif

namespace Engine {
namespace {

#ifndef __EMSCRIPTEN__
// Valid to call only when canPauseDevice_ is set, since the function belongs to an extension.
LPALCDEVICEPAUSESOFT PauseDevice() {
    return reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(nullptr, "alcDevicePauseSOFT"));
}
LPALCDEVICERESUMESOFT ResumeDevice() {
    return reinterpret_cast<LPALCDEVICERESUMESOFT>(
        alcGetProcAddress(nullptr, "alcDeviceResumeSOFT"));
}
#endif

// One at a time: Emscripten's alSourceStopv hands source ids where its state change wants
// source objects and throws, which ends the page's main loop.
void StopAll(const std::vector<unsigned>& sources) {
    for (ALuint s : sources) alSourceStop(s);
}

// A paused source counts as busy, so a sound held by a suspend does not lose its source to a new
// one. If the query fails, the preset value reads as stopped.
bool IsBusy(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("No audio device: the game runs silent.");
        return nullptr;
    }
    return OnDevice(device, nullptr);
}

// Takes over the device: it is closed here on failure and by the destructor otherwise. The caller
// must not close it in either case.
std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OnDevice(ALCdevice* device,
                                                               const int* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Info("The audio device gives no context: the game runs silent.");
        // The context may exist and still have failed to become current, and it has to go before
        // its device.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    // Both vectors share their index: oneShotClips_[i] is the clip last started on oneShots_[i].
    oneShots_.resize(kOneShotVoices);
    oneShotClips_.resize(kOneShotVoices, nullptr);
    alGenSources(kOneShotVoices, oneShots_.data());
    alGenSources(1, &music_);
#ifdef __EMSCRIPTEN__
    ml_audio_resume_on_gesture();
#else
    canPauseDevice_ = alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE;
#endif
}

// The order matters. A buffer cannot be deleted while a source still uses it, the al calls need
// the current context, and the context must be released and destroyed before the device can close.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    StopAll(oneShots_);
    alSourceStop(music_);
    alDeleteSources(static_cast<ALsizei>(oneShots_.size()), oneShots_.data());
    alDeleteSources(1, &music_);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Returns the cached buffer of a clip or creates it. A buffer whose upload failed is cached too,
// so the warning comes once per clip and not at every play.
unsigned OpenAlAudioDevice::Buffer(const AudioClip& clip) {
    auto it = buffers_.find(&clip);
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip.Samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) Log::Warning("Audio buffer for " + clip.Name() + " failed.");
    buffers_.emplace(&clip, buffer);
    return buffer;
}

// Uploads ahead of time, so the first play does not have to.
void OpenAlAudioDevice::Prepare(const AudioClip& clip) {
    Buffer(clip);
}

bool OpenAlAudioDevice::IsRunning() const {
    if (suspended_) return false;
#ifdef __EMSCRIPTEN__
    // A context still waiting for a gesture counts as not running, just like a missing one.
    return ml_audio_context_state() == 2;
#else
    return true;
#endif
}

bool OpenAlAudioDevice::PlayOneShot(const AudioClip& clip, float volume, const SoundCue&) {
    if (!IsRunning()) return false;  // no burst of stale sounds at the resume
    // One pass finds the first free source and counts how many sources are busy with this clip.
    // Old entries in oneShotClips_ do no harm, as they are read only for busy sources.
    int free = -1, copies = 0;
    for (int i = 0; i < kOneShotVoices; ++i) {
        if (IsBusy(oneShots_[i])) {
            if (oneShotClips_[i] == &clip) ++copies;
        } else if (free < 0) {
            free = i;
        }
    }
    // The new sound is dropped rather than cutting off one that plays, and the limit on copies
    // keeps one clip from filling the pool.
    if (free < 0 || copies >= kCopiesPerClip) return false;
    const ALuint source = oneShots_[free];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
    alSourcef(source, AL_GAIN, volume);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
    oneShotClips_[free] = &clip;
    return true;
}

void OpenAlAudioDevice::StartMusic(const AudioClip& clip, float volume) {
    // OpenAL refuses a new buffer on a source that is playing or paused, so the stop has to come
    // first.
    alSourceStop(music_);
    alSourcei(music_, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
    alSourcef(music_, AL_GAIN, volume);
    alSourcei(music_, AL_LOOPING, AL_TRUE);
    alSourcePlay(music_);
}

void OpenAlAudioDevice::PlayMusic(const AudioClip& clip, float volume, const SoundCue&) {
    if (!IsRunning()) {
        // The old music ends now even though the new one cannot start yet. A later request
        // replaces the pending one, so only the last is played.
        alSourceStop(music_);
        pendingMusic_ = &clip;
        pendingVolume_ = volume;
        return;
    }
    // Otherwise Update would replace this music with an older request.
    pendingMusic_ = nullptr;
    StartMusic(clip, volume);
}

void OpenAlAudioDevice::StopMusic() {
    // Without this, music still waiting to start would begin at a later Update in spite of the
    // stop.
    pendingMusic_ = nullptr;
    alSourceStop(music_);
}

void OpenAlAudioDevice::StopEffects() {
    StopAll(oneShots_);
}

void OpenAlAudioDevice::PauseMusic() {
    ALint state = AL_STOPPED;
    alGetSourcei(music_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(music_);
}

void OpenAlAudioDevice::UnpauseMusic() {
    ALint state = AL_STOPPED;
    alGetSourcei(music_, AL_SOURCE_STATE, &state);
    // Playing a source that is not paused would start it from the beginning, so any other state is
    // left alone.
    if (state == AL_PAUSED) alSourcePlay(music_);
}

void OpenAlAudioDevice::SetSuspended(bool suspended) {
    // A repeated suspend would rebuild the held list and lose the music, which is paused by then
    // and no longer playing.
    if (suspended == suspended_) return;
    suspended_ = suspended;
#ifdef __EMSCRIPTEN__
    ml_audio_hold(suspended ? 1 : 0);
#else
    // Pausing the device stops all sources at once without touching their states, so nothing has
    // to be remembered.
    if (canPauseDevice_) {
        if (suspended)
            PauseDevice()(device_);
        else
            ResumeDevice()(device_);
        return;
    }
    // Without the extension: hold what plays and restart it at the return.
    if (suspended) {
        heldBySuspend_.clear();
        for (ALuint s : oneShots_)
            if (IsBusy(s)) heldBySuspend_.push_back(s);
        ALint state = AL_STOPPED;
        alGetSourcei(music_, AL_SOURCE_STATE, &state);
        // Unlike the one-shots, music is taken only if it is playing: music paused through
        // PauseMusic must stay paused at the return.
        if (state == AL_PLAYING) heldBySuspend_.push_back(music_);
        for (ALuint s : heldBySuspend_) alSourcePause(s);
    } else {
        for (ALuint s : heldBySuspend_) alSourcePlay(s);
        heldBySuspend_.clear();
    }
#endif
}

void OpenAlAudioDevice::Update(double) {
    if (pendingMusic_ && IsRunning()) {
        // The pending pointer is cleared as it is taken, so the music starts once and not at each
        // update.
        const AudioClip* clip = std::exchange(pendingMusic_, nullptr);
        StartMusic(*clip, pendingVolume_);
    }
}

bool OpenAlAudioDevice::IsMusicPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(music_, AL_SOURCE_STATE, &state);
    // Music that is paused or still waiting to start counts as not playing.
    return state == AL_PLAYING;
}

float OpenAlAudioDevice::MusicOffset() const {
    ALfloat offset = 0.0f;
    // Seconds into the clip, starting over with each loop; offset stays 0 if the query fails.
    alGetSourcef(music_, AL_SEC_OFFSET, &offset);
    return offset;
}

}  // namespace Engine
