#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Object;
class Tween;

namespace detail {
class TweenCore;

// What every tween handle can do. A handle stays safe to use after its tween ended: control
// calls do nothing and the queries answer for the tween as it ended. Control calls on a tween
// inside a sequence do nothing either; the sequence is controlled instead.
class TweenHandleBase {
public:
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (before the delay unless told otherwise), playing.
    void Restart(bool includeDelay = true);
    // Jumps to `time` seconds after the delay, loops included, and pauses there unless andPlay.
    // Moving forward runs the callbacks passed on the way; moving back runs none. At or past
    // the end the tween completes.
    void Goto(float time, bool andPlay = false);
    // Ends the tween; with complete it first jumps to the end and runs OnComplete. OnKill runs
    // either way.
    void Kill(bool complete = false);
    // Jumps to the end state and ends the tween (kept when auto-kill is off). Without callbacks
    // nothing runs but OnKill. An endless tween finishes the pass it is in.
    void Complete(bool withCallbacks = true);

    // False once the tween was killed, completed (and auto-killed) or ended with its target.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One pass, or all of them (infinite when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended, in all passes or in the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    // Holds a tween, running or ended.
    explicit operator bool() const { return static_cast<bool>(core_); }

    // For the tween system itself.
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    void SetEaseImpl(Ease ease, float overshoot, float period);
    void SetEaseCurveImpl(std::function<float(float)> curve);
    void SetLoopsImpl(int loops, LoopType type);
    void SetDelayImpl(float seconds);
    void SetUpdateImpl(bool independentUpdate);
    void SetRelativeImpl(bool relative);
    void SetAutoKillImpl(bool autoKill);
    void SetLinkImpl(const Object& owner);
    void SetCallbackImpl(int slot, std::function<void()> callback);

    std::shared_ptr<TweenCore> core_;
};

// The chainable settings, returning the handle's own type. Settings meant for a tween inside a
// sequence are made before it is added.
template <class Self>
class TweenSettings : public TweenHandleBase {
public:
    Self& SetEase(Ease ease, float overshoot = kEaseDefault, float period = kEaseDefault) {
        SetEaseImpl(ease, overshoot, period);
        return self();
    }
    // A curve of its own: progress in [0, 1] to eased progress.
    Self& SetEase(std::function<float(float)> curve) {
        SetEaseCurveImpl(std::move(curve));
        return self();
    }
    // loops: number of passes, -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // Seconds before the first pass; taken once, not before every loop.
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // True: real time, so the tween runs on while the time scale is 0.
    Self& SetUpdate(bool independentUpdate) {
        SetUpdateImpl(independentUpdate);
        return self();
    }
    // The end value counts from the start value.
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return self();
    }
    // Off: a completed tween stays alive (paused at its end) until killed.
    Self& SetAutoKill(bool autoKill) {
        SetAutoKillImpl(autoKill);
        return self();
    }
    // The tween ends, without callbacks, when owner is destroyed.
    Self& SetLink(const Object& owner) {
        SetLinkImpl(owner);
        return self();
    }
    Self& OnStart(std::function<void()> callback) { return On(0, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return On(1, std::move(callback)); }
    // After every pass, the last one included.
    Self& OnStepComplete(std::function<void()> callback) { return On(2, std::move(callback)); }
    Self& OnComplete(std::function<void()> callback) { return On(3, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return On(4, std::move(callback)); }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(int slot, std::function<void()> callback) {
        SetCallbackImpl(slot, std::move(callback));
        return self();
    }
};
}  // namespace detail

// A handle to a running tween, a delayed call or a sequence. Empty when default-constructed.
class Tween final : public detail::TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

// A timeline of tweens, intervals and callbacks, built before it first plays. It drives its
// tweens itself (their own delays count as part of their place; their time base and pausing
// are the sequence's); each takes its start values when the sequence reaches it. A tween of
// the sequence whose target is destroyed ends the whole sequence quietly. Yoyo loops play the
// timeline backwards, passing its callbacks again.
class Sequence final : public detail::TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core);

    operator Tween() const { return Tween(core_); }

    // At the end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the tween, interval or callback added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    // At the start, moving everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
};

}  // namespace Engine
