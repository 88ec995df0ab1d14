#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Object;

namespace detail {

struct Life;

// The shared state behind a Tween handle and the timeline every kind of tween follows. Time
// runs from 0 through the delay and then through the loops; MoveTo(t) brings the animated
// values and the callbacks to time t. A tween inside a sequence is moved by its sequence.
class TweenCore {
public:
    enum Slot : uint8_t { kOnStart, kOnUpdate, kOnStepComplete, kOnComplete, kOnKill, kSlotCount };

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // --- settings
    double duration = 0.0;  // of one pass
    double delay = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float easeOvershoot = kEaseDefault;
    float easePeriod = kEaseDefault;
    std::function<float(float)> easeCurve;
    bool independentUpdate = false;
    bool autoKill = true;
    bool relative = false;
    // The animated object (kill-by-target key) and an optional object the tween lives with.
    // Either one destroyed ends the tween without callbacks.
    const Object* target = nullptr;
    std::shared_ptr<Life> targetLife;
    const Object* link = nullptr;
    std::shared_ptr<Life> linkLife;

    // --- state
    double time = 0.0;
    bool started = false;  // the delay is over and start values are taken
    bool startNotified = false;
    bool playing = true;
    bool active = true;  // not killed
    bool complete = false;
    int completedLoops = 0;
    TweenCore* parent = nullptr;  // the sequence driving this tween
    uint32_t version = 0;         // changes whenever processing in flight must stop

    bool IsEndless() const { return loops < 0 && duration > 0.0; }
    int LoopCount() const { return loops < 1 ? 1 : loops; }
    double FullDuration() const;
    double Span() const { return delay + FullDuration(); }
    bool TargetAlive() const;
    bool Targets(const Object& object) const;
    TweenCore& Root();
    float EasedFraction(double fraction) const;
    // Loop index, position in the loop and finished loops at elapsed time e (delay excluded).
    void Locate(double e, int& loop, double& position, int& done, bool& end) const;

    virtual void MoveTo(double t, bool callbacks) = 0;
    // Drops every function the tween holds (and with them what they captured).
    virtual void Release();
    // Inactive, with its children; no callbacks.
    virtual void Deactivate();

    // Control of a tween that is not inside a sequence.
    void Advance(double dt);
    void Goto(double elapsed, bool andPlay);
    void Restart(bool includeDelay);
    void Complete(bool withCallbacks);
    void Kill(bool completeFirst);
    void EndQuietly();

    void SetCallback(Slot slot, std::function<void()> callback);

protected:
    // Runs a callback; false when processing must stop (the tween was killed or moved by it).
    bool Fire(Slot slot, TweenCore& root, uint32_t rootVersion);
    // The common start of a move to time t (clamped here): records the time and the root's
    // version; false when there is nothing more to do (still in the delay, or the target is
    // gone and the tween ended quietly).
    bool BeginMove(double& t, double& previous, uint32_t& rootVersion);
    static bool Continues(const TweenCore& root, uint32_t rootVersion) {
        return root.active && root.version == rootVersion;
    }
    void KillNow();
    void FinishIfDone();

private:
    std::array<std::function<void()>, kSlotCount> callbacks_;
    std::array<std::function<void()>, kSlotCount> pending_;
    uint8_t firing_ = 0;
    uint8_t pendingMask_ = 0;
};

// A tween of values: start values are taken when the delay ends, and each move applies the
// eased progress of the current pass.
class Tweener : public TweenCore {
public:
    void MoveTo(double t, bool callbacks) override;

protected:
    virtual void Startup() {}
    virtual void Apply(int loop, float eased) = 0;
};

}  // namespace detail
}  // namespace Engine
