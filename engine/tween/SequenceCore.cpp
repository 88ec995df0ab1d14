/*
 * Builds a timeline of child tweens and callbacks, then plays it by moving to absolute times. The
 * building calls go through CanBuild or Adopt and keep duration and lastStart_ current. MoveTo
 * splits the time into loops, SweepLoop maps each stretch through yoyo and ease, and Sweep moves
 * the children and runs the callbacks. User code may run at many of these steps, so a false from
 * Fire or Continues abandons the rest of the move at once.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace Engine::detail {

bool SequenceCore::CanBuild() const {
    if (!active) return false;
    // Entries are sorted once, on the first move, so later additions could end up out of order.
    if (started || time > 0.0) {
        Log::Error("Sequence: cannot add to a sequence that has started playing");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& child) {
    if (!CanBuild()) return false;
    if (!child || !child->active) {
        Log::Error("Sequence: cannot add a tween that has been killed");
        return false;
    }
    if (child->parent) {
        Log::Error("Sequence: the tween is already inside a sequence");
        return false;
    }
    if (child->started || child->time > 0.0) {
        Log::Error("Sequence: cannot add a tween that has started playing");
        return false;
    }
    // Starts at this sequence and climbs its parents, so neither adding it to itself nor adding
    // one of its ancestors can close a cycle.
    for (const TweenCore* c = this; c; c = c->parent)
        if (c == child.get()) {
            Log::Error("Sequence: cannot add a sequence to itself");
            return false;
        }
    // The timeline needs a finite span to work out its duration.
    if (child->IsEndless()) {
        Log::Error("Sequence: an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // Claims the child, so a caller that gets true must also store it as an entry.
    child->parent = this;
    return true;
}

// Appending 2 s and 3 s tweens puts the second at 2; joining a 4 s one then also starts it at 2
// and stretches duration from 5 to 6.
void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child) {
    lastStart_ = at;
    entries_.push_back(Entry{at, child, {}});
    duration = std::max(duration, at + child->Span());
}

void SequenceCore::Shift(double by) {
    for (auto& entry : entries_) entry.at += by;
    duration += by;
    // A Join that follows lines up with what was just put in front.
    lastStart_ = 0.0;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    if (Adopt(child)) Place(duration, child);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (Adopt(child)) Place(lastStart_, child);
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (Adopt(child)) Place(std::max(0.0, at), child);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& child) {
    if (!Adopt(child)) return;
    Shift(child->Span());
    // Goes to the front so that the stable sort keeps it ahead of other entries at 0.
    entries_.insert(entries_.begin(), Entry{0.0, child, {}});
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanBuild()) return;
    // A Join after an interval therefore starts together with the interval, not after it.
    lastStart_ = duration;
    duration += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (CanBuild()) Shift(std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    if (!CanBuild()) return;
    lastStart_ = duration;
    entries_.push_back(Entry{duration, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanBuild()) return;
    at = std::max(0.0, at);
    lastStart_ = at;
    entries_.push_back(Entry{at, nullptr, std::move(callback)});
    // A callback placed past the end lengthens the sequence; otherwise the sweep would not reach
    // it.
    duration = std::max(duration, at);
}

void SequenceCore::PrependCallback(std::function<void()> callback) {
    if (!CanBuild()) return;
    lastStart_ = 0.0;
    entries_.insert(entries_.begin(), Entry{0.0, nullptr, std::move(callback)});
}

void SequenceCore::MoveTo(double t, bool callbacks) {
    double previous = 0.0;
    uint32_t v = 0;
    if (!BeginMove(t, previous, v)) return;
    TweenCore& root = Root();
    if (!started) {
        started = true;
        // Stable, so entries with equal times keep the order of the list.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.at < b.at; });
    }
    if (callbacks && !startNotified) {
        startNotified = true;
        if (!Fire(kOnStart, root, v)) return;
    }
    // Moving from 8 back to 3 rewinds the children and replays 0 to 3 silently, which also skips
    // the update and completion callbacks below.
    if (t < previous) {
        // Backwards: back to the start, then forward again without callbacks.
        if (!RewindChildren(root, v)) return;
        loopIndex_ = 0;
        loopPosition_ = 0.0;
        atStart_ = true;
        completedLoops = 0;
        complete = false;
        callbacks = false;
    }
    int loop = 0;
    int done = 0;
    double position = 0.0;
    bool end = false;
    // Time still inside the delay counts as position 0.
    Locate(std::max(0.0, t - delay), loop, position, done, end);
    const bool wasComplete = complete;
    // Plays each loop that was jumped over to its end, so none of its callbacks are lost. With a
    // duration of 2, going from 1.5 in loop 0 to 1 in loop 2 sweeps 1.5 to 2, 0 to 2 and 0 to 1.
    while (loopIndex_ < loop) {
        if (!SweepLoop(loopIndex_, loopPosition_, duration, callbacks, root, v)) return;
        ++completedLoops;
        if (callbacks && !Fire(kOnStepComplete, root, v)) return;
        ++loopIndex_;
        loopPosition_ = 0.0;
        // A yoyo leaves its children at the end, where the next loop begins its way back.
        if (loopType != LoopType::Yoyo) {
            if (!RewindChildren(root, v)) return;
            atStart_ = true;
        }
    }
    if (!SweepLoop(loopIndex_, loopPosition_, position, callbacks, root, v)) return;
    loopPosition_ = position;
    bool lastStep = false;
    // The loop above counts only the loops left behind, so the final one is counted here. The
    // comparison keeps its step callback from firing again while the sequence rests at its end.
    if (end && completedLoops < LoopCount()) {
        completedLoops = LoopCount();
        lastStep = true;
    }
    complete = end;
    if (!callbacks) return;
    if (!Fire(kOnUpdate, root, v)) return;
    if (lastStep && !Fire(kOnStepComplete, root, v)) return;
    if (end && !wasComplete) Fire(kOnComplete, root, v);
}

bool SequenceCore::SweepLoop(int loop, double from, double to, bool callbacks, TweenCore& root,
                             uint32_t rootVersion) {
    // Odd loops of a yoyo run backward: with a duration of 4 and no easing, 1 to 2.5 becomes 3 to
    // 1.5.
    const bool backward = loopType == LoopType::Yoyo && (loop & 1);
    const bool linear = ease == Ease::Linear && !easeCurve;
    auto map = [&](double p) {
        if (linear) return backward ? duration - p : p;
        double f = duration > 0.0 ? p / duration : 1.0;
        // A curve that leaves [0, 1] or turns back can make the mapped range run in reverse even
        // in a forward loop; Sweep handles either direction.
        return duration * EasedFraction(backward ? 1.0 - f : f);
    };
    return Sweep(map(from), map(to), callbacks, root, rootVersion);
}

bool SequenceCore::Sweep(double from, double to, bool callbacks, TweenCore& root,
                         uint32_t rootVersion) {
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            if (!entry.tween) {
                // The start of the range is left out, so a callback at 2 reached by a sweep from 1
                // to 2 does not fire again from 2 to 3. Only at the start of a loop is it
                // included, or a callback at 0 would be missed.
                const bool reached = atStart_ ? entry.at >= from : entry.at > from;
                if (callbacks && entry.callback && reached && entry.at <= to) {
                    entry.callback();
                    if (!Continues(root, rootVersion)) return false;
                }
                continue;
            }
            TweenCore& child = *entry.tween;
            const double span = child.Span();
            const double local = std::min(to - entry.at, span);
            // Skips children whose start lies ahead and finished ones that would stay at their
            // end.
            if (local < 0.0 || (child.complete && local >= span)) continue;
            child.MoveTo(local, callbacks);
            if (!Continues(root, rootVersion)) return false;
        }
    } else {
        // Runs in reverse order, so where children overlap on one value the earlier entry writes
        // last.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& entry = entries_[i];
            if (!entry.tween) {
                if (callbacks && entry.callback && entry.at < from && entry.at >= to) {
                    entry.callback();
                    if (!Continues(root, rootVersion)) return false;
                }
                continue;
            }
            TweenCore& child = *entry.tween;
            // A child that has not played yet is left alone, since moving it even to 0 could start
            // it.
            if (!child.started && child.time <= 0.0) continue;
            const double local = std::clamp(to - entry.at, 0.0, child.Span());
            if (local == child.time) continue;
            child.MoveTo(local, callbacks);
            if (!Continues(root, rootVersion)) return false;
        }
    }
    // A silent sweep of zero length keeps the mark, so a callback at 0 can still fire on the next
    // sweep.
    if (callbacks || to != from) atStart_ = false;
    return true;
}

// Puts the children back without callbacks, last entry first, so the starting values of the
// earliest ones win.
bool SequenceCore::RewindChildren(TweenCore& root, uint32_t rootVersion) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (!entries_[i].tween) continue;
        TweenCore& child = *entries_[i].tween;
        if (!child.started && child.time <= 0.0) continue;
        child.MoveTo(0.0, false);
        if (!Continues(root, rootVersion)) return false;
    }
    return true;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& entry : entries_)
        if (entry.tween) entry.tween->Release();
    entries_.clear();
}

void SequenceCore::Deactivate() {
    TweenCore::Deactivate();
    // Keeps entries_, unlike Release: clearing them here would destroy a callback that is still
    // running if the call came from inside it.
    for (auto& entry : entries_)
        if (entry.tween && entry.tween->active) entry.tween->Deactivate();
}

}  // namespace Engine::detail
