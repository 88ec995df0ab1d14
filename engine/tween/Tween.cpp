/*
 * Implements the handles through which callers control tweens, and the chained calls that build a
 * sequence. A handle shares ownership of a core and tolerates having none: queries then return
 * false or zero and commands do nothing. Settings are accepted only while the core is active, some
 * only before it has started. Sequence calls find the SequenceCore behind the handle and pass the
 * child tween or callback to it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace Engine {
namespace detail {

// Tweens inside a sequence are moved by it, so Play, Pause and TogglePause ignore them; control
// the outermost sequence instead.
void TweenHandleBase::Play() {
    if (core_ && core_->active && !core_->parent) core_->playing = true;
}

void TweenHandleBase::Pause() {
    if (core_ && core_->active && !core_->parent) core_->playing = false;
}

void TweenHandleBase::TogglePause() {
    if (core_ && core_->active && !core_->parent) core_->playing = !core_->playing;
}

// From here to Complete only a missing core is checked; the core itself decides what the call
// means in its current state.
void TweenHandleBase::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
}

void TweenHandleBase::Goto(float time, bool andPlay) {
    if (core_) core_->Goto(time, andPlay);
}

void TweenHandleBase::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void TweenHandleBase::Complete(bool withCallbacks) {
    if (core_) core_->Complete(withCallbacks);
}

bool TweenHandleBase::IsActive() const {
    return core_ && core_->active;
}

bool TweenHandleBase::IsPlaying() const {
    if (!core_ || !core_->active) return false;
    // A child's own playing flag is not what drives it, so the answer comes from the outermost
    // parent.
    const TweenCore* root = core_.get();
    while (root->parent) root = root->parent;
    return root->playing && !root->complete;
}

bool TweenHandleBase::IsComplete() const {
    return core_ && core_->complete;
}

float TweenHandleBase::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}

float TweenHandleBase::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    // The core's time includes the delay, so this is zero while waiting. With delay 1, duration 2,
    // 3 loops and time 6, e is 5, and the position within the loop is 1.
    const double e = std::min(std::max(0.0, core_->time - core_->delay), core_->FullDuration());
    // Returning here for a zero duration also keeps fmod from dividing by zero.
    if (includeLoops || core_->duration <= 0.0) return static_cast<float>(e);
    // At the end of the last loop fmod would give 0, as if the tween were back at its start.
    if (core_->complete) return static_cast<float>(core_->duration);
    return static_cast<float>(std::fmod(e, core_->duration));
}

int TweenHandleBase::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

int TweenHandleBase::Loops() const {
    return core_ ? core_->loops : 0;
}

float TweenHandleBase::Delay() const {
    return core_ ? static_cast<float>(core_->delay) : 0.0f;
}

void TweenHandleBase::SetEaseImpl(Ease ease, float overshoot, float period) {
    if (!core_ || !core_->active) return;
    core_->ease = ease;
    core_->easeOvershoot = overshoot;
    core_->easePeriod = period;
    // A curve set earlier would otherwise stay beside the newly chosen ease.
    core_->easeCurve = nullptr;
}

void TweenHandleBase::SetEaseCurveImpl(std::function<float(float)> curve) {
    if (core_ && core_->active) core_->easeCurve = std::move(curve);
}

void TweenHandleBase::SetLoopsImpl(int loops, LoopType type) {
    if (!core_ || !core_->active) return;
    // Any negative count is stored as -1, and zero becomes one loop.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
}

void TweenHandleBase::SetDelayImpl(float seconds) {
    // Elapsed subtracts the delay from the running time, so changing it after the start would make
    // the position jump.
    if (core_ && core_->active && !core_->started) core_->delay = std::max(0.0f, seconds);
}

void TweenHandleBase::SetUpdateImpl(bool independentUpdate) {
    if (core_ && core_->active) core_->independentUpdate = independentUpdate;
}

void TweenHandleBase::SetRelativeImpl(bool relative) {
    // The tweens read this flag in Startup when they resolve their targets, so a later change
    // would come too late.
    if (core_ && core_->active && !core_->started) core_->relative = relative;
}

void TweenHandleBase::SetAutoKillImpl(bool autoKill) {
    if (core_ && core_->active) core_->autoKill = autoKill;
}

void TweenHandleBase::SetLinkImpl(const Object& owner) {
    if (!core_ || !core_->active) return;
    // Only the owner's address is kept, together with its life handle; the link does not own the
    // object.
    core_->link = &owner;
    core_->linkLife = owner.LifeHandle();
}

void TweenHandleBase::SetCallbackImpl(int slot, std::function<void()> callback) {
    // The slot number is cast unchecked, so it must be a value of TweenCore::Slot.
    if (core_ && core_->active)
        core_->SetCallback(static_cast<TweenCore::Slot>(slot), std::move(callback));
}

}  // namespace detail

namespace {
// Gives null for an empty handle or a core of another type. The Sequence methods then skip the
// call but still return themselves, so a chain carries on.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return dynamic_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

Sequence::Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Without a sequence the callback is simply destroyed on return and never runs.
    if (auto* s = AsSequence(core_)) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->InsertCallback(at, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->PrependCallback(std::move(callback));
    return *this;
}

}  // namespace Engine
