/*
 * Moves one tween along its timeline and decides when it ends. Advance, Goto, Restart and Complete
 * all set the new time through MoveTo, where Tweener takes start values, applies the eased
 * fraction and fires callbacks. A callback may kill or move the tween, so the root's version is
 * noted at the start of a move and compared before going on; a change stops the rest.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"

namespace Engine::detail {
namespace {
// Frame times summed in floating point land a hair short of the end; that still counts.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

double TweenCore::FullDuration() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return duration * LoopCount();
}

bool TweenCore::TargetAlive() const {
    return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive);
}

// The life check keeps a new object at a reused address from matching a tween of the destroyed
// one.
bool TweenCore::Targets(const Object& object) const {
    return (target == &object && targetLife && targetLife->alive) ||
           (link == &object && linkLife && linkLife->alive);
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent) core = core->parent;
    return *core;
}

float TweenCore::EasedFraction(double fraction) const {
    const float f = static_cast<float>(fraction);
    return easeCurve ? easeCurve(f) : EaseValue(ease, f, easeOvershoot, easePeriod);
}

// Expects e of at least 0. With duration 2 and 3 loops, 4.5 gives loop 2, position 0.5, done 2; 6
// gives loop 2, position 2, done 3 and end. A duration of 0 takes the first branch, so the
// division below is never by 0.
void TweenCore::Locate(double e, int& loop, double& position, int& done, bool& end) const {
    if (!IsEndless() && e >= FullDuration() - kEndEpsilon) {
        loop = LoopCount() - 1;
        position = duration;
        done = LoopCount();
        end = true;
        return;
    }
    end = false;
    const double k = std::min(std::floor(e / duration),
                              static_cast<double>(std::numeric_limits<int>::max() - 1));
    loop = static_cast<int>(k);
    position = std::clamp(e - k * duration, 0.0, duration);
    done = loop;
}

void TweenCore::Release() {
    for (auto& f : callbacks_) f = nullptr;
    for (auto& f : pending_) f = nullptr;
    pendingMask_ = 0;
    easeCurve = nullptr;
}

void TweenCore::Deactivate() {
    active = false;
    playing = false;
    ++version;
}

void TweenCore::Advance(double dt) {
    MoveTo(time + dt, true);
    FinishIfDone();
}

void TweenCore::Goto(double elapsed, bool andPlay) {
    if (!active || parent) return;
    // Raised first, so a move whose callback called this stops once that callback returns.
    ++version;
    const double to = delay + std::max(0.0, elapsed);
    MoveTo(to, to >= time);
    if (!active) return;
    playing = andPlay;
    FinishIfDone();
}

void TweenCore::Restart(bool includeDelay) {
    if (!active || parent) return;
    ++version;
    MoveTo(includeDelay ? 0.0 : delay, false);
    if (!active) return;
    // The move to the start marks a tween of zero duration complete, and TweenManager::Update
    // would then skip it.
    complete = false;
    completedLoops = 0;
    playing = true;
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active || parent) return;
    // With duration 2, delay 1 and time 6, an endless tween has played 2.5 passes, so loops
    // becomes 3 and the move goes to time 7.
    const uint32_t v = ++version;
    // An endless tween finishes the pass it is in.
    if (IsEndless())
        loops =
            static_cast<int>(std::min(std::floor(std::max(0.0, time - delay) / duration),
                                      static_cast<double>(std::numeric_limits<int>::max() - 2))) +
            1;
    MoveTo(Span(), withCallbacks);
    if (!Continues(*this, v)) return;
    FinishIfDone();
}

void TweenCore::Kill(bool completeFirst) {
    if (!active || parent) return;
    if (completeFirst) {
        Complete(true);
        // With auto-kill on, Complete has normally run OnKill already; going on would run it
        // twice.
        if (!active) return;
    }
    KillNow();
}

void TweenCore::EndQuietly() {
    if (active) Deactivate();
}

void TweenCore::KillNow() {
    // Inactive before OnKill runs, so a Kill from inside that callback returns at once.
    Deactivate();
    Fire(kOnKill, *this, version);
}

void TweenCore::FinishIfDone() {
    if (active && complete && autoKill && !parent) KillNow();
}

void TweenCore::SetCallback(Slot slot, std::function<void()> callback) {
    const auto bit = static_cast<uint8_t>(1u << slot);
    if (firing_ & bit) {
        // Replacing a callback from inside itself: swap it in once it has returned.
        pending_[slot] = std::move(callback);
        // The mask is needed because the pending callback may be empty, which clears the slot.
        pendingMask_ |= bit;
    } else {
        callbacks_[slot] = std::move(callback);
    }
}

bool TweenCore::Fire(Slot slot, TweenCore& root, uint32_t rootVersion) {
    if (callbacks_[slot]) {
        const auto bit = static_cast<uint8_t>(1u << slot);
        const bool nested = firing_ & bit;
        firing_ |= bit;
        callbacks_[slot]();
        if (!nested) {
            firing_ &= static_cast<uint8_t>(~bit);
            if (pendingMask_ & bit) {
                callbacks_[slot] = std::move(pending_[slot]);
                pending_[slot] = nullptr;
                pendingMask_ &= static_cast<uint8_t>(~bit);
            }
        }
    }
    return Continues(root, rootVersion);
}

bool TweenCore::BeginMove(double& t, double& previous, uint32_t& rootVersion) {
    if (!active) return false;
    TweenCore& root = Root();
    rootVersion = root.version;
    t = std::clamp(t, 0.0, Span());
    previous = time;
    time = t;
    // A started tween moved back into its delay goes on, so its start values are applied again.
    if (!started && t < delay) return false;
    if (!TargetAlive()) {
        root.EndQuietly();
        return false;
    }
    return true;
}

void Tweener::MoveTo(double t, bool callbacks) {
    double previous = 0.0;
    uint32_t v = 0;
    if (!BeginMove(t, previous, v)) return;
    TweenCore& root = Root();
    if (!started) {
        started = true;
        Startup();
        if (!Continues(root, v)) return;
    }
    // Separate from started: a move without callbacks may take the start values, and OnStart then
    // waits for the first move with callbacks.
    if (callbacks && !startNotified) {
        startNotified = true;
        if (!Fire(kOnStart, root, v)) return;
    }
    int loop = 0;
    int done = 0;
    double position = 0.0;
    bool end = false;
    Locate(std::max(0.0, t - delay), loop, position, done, end);
    const int previousDone = completedLoops;
    const bool wasComplete = complete;
    completedLoops = done;
    complete = end;
    double fraction = duration > 0.0 ? position / duration : 1.0;
    // Mirrored before easing: a quarter into the second pass gives 0.75. Two yoyo passes therefore
    // end at fraction 0.
    if (loopType == LoopType::Yoyo && (loop & 1)) fraction = 1.0 - fraction;
    Apply(loop, EasedFraction(fraction));
    if (!callbacks || !Continues(root, v)) return;
    if (!Fire(kOnUpdate, root, v)) return;
    // An endless tween of duration 1 without delay, moved from 0.5 to 3.2, fires this three times.
    if (t > previous)
        for (int i = previousDone; i < done; ++i)
            if (!Fire(kOnStepComplete, root, v)) return;
    if (end && !wasComplete) Fire(kOnComplete, root, v);
}

}  // namespace Engine::detail
