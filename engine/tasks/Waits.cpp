/*
 * Implements the frame-based waits as small coroutines that each await one polled node. The shared
 * base checks the token, joins the world's scheduler and then listens for cancellation; the
 * derived types only answer Poll. When the wait ends, await_resume returns normally or throws what
 * ended it.
 */
#include "engine/tasks/Waits.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {
namespace {

// A suspension that Tick polls, ended early by its token.
class PolledWait : public detail::WaitNode {
public:
    PolledWait(World& world, CancellationToken token)
        : tasks_(world.Tasks()), token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> handle) {
        if (token_.IsCancellationRequested()) {
            canceled_ = true;
            // Returning false continues the coroutine at once, so await_resume throws without a
            // frame passing.
            return false;
        }
        if (!Suspend(handle, &tasks_, true)) return false;
        // Registered after Suspend, because Cancel ignores a node that is not suspended yet.
        registration_ = token_.Register([this] { Cancel(); });
        return true;
    }
    void await_resume() { ThrowIfEnded(); }

private:
    TaskScheduler& tasks_;
    CancellationToken token_;
    Disposable registration_;
};

class TimeWait : public PolledWait {
public:
    TimeWait(World& world, double seconds, bool realTime, CancellationToken token)
        : PolledWait(world, std::move(token)),
          realTime_(realTime),
          due_(Now(world.GetTime()) + (seconds > 0.0 ? seconds : 0.0)) {}  // NaN too
    bool Poll(const Time& time) override {
        // Frame times summed in binary drift below the decimal total.
        constexpr double kEpsilon = 1e-9;
        // Ten frames of 0.1 add up to 0.9999999999999999, which still ends a wait due at 1.0.
        return Now(time) + kEpsilon >= due_;
    }

private:
    double Now(const Time& time) const { return realTime_ ? time.RealTime() : time.GameTime(); }
    // Must stay declared before due_, whose initializer reads it through Now.
    bool realTime_;
    double due_;
};

class FrameWait : public PolledWait {
public:
    FrameWait(World& world, CancellationToken token)
        : PolledWait(world, std::move(token)), frame_(world.GetTime().FrameCount()) {}
    // A wait begun in frame 7 stays pending through any Tick of frame 7 and ends in frame 8 or
    // later.
    bool Poll(const Time& time) override { return time.FrameCount() > frame_; }

private:
    uint64_t frame_;
};

class ConditionWait : public PolledWait {
public:
    ConditionWait(World& world, std::function<bool()>& predicate, CancellationToken token)
        : PolledWait(world, std::move(token)), predicate_(predicate) {}
    bool Poll(const Time&) override { return predicate_(); }

private:
    // Refers to WaitUntil's own parameter, which lives in the coroutine frame for as long as this
    // awaiter does.
    std::function<bool()>& predicate_;
};

}  // namespace

Task<> Delay(World& world, double seconds, CancellationToken token) {
    co_await TimeWait(world, seconds, false, std::move(token));
}

Task<> DelayRealtime(World& world, double seconds, CancellationToken token) {
    co_await TimeWait(world, seconds, true, std::move(token));
}

Task<> NextFrame(World& world, CancellationToken token) {
    co_await FrameWait(world, std::move(token));
}

Task<> WaitUntil(World& world, std::function<bool()> predicate, CancellationToken token) {
    // Checked up front, since calling an empty std::function would throw std::bad_function_call
    // only at the first Poll.
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    co_await ConditionWait(world, predicate, std::move(token));
}

}  // namespace Engine
