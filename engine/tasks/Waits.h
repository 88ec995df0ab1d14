#pragma once

#include <chrono>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

class World;

// Frame-based waits, resumed by the world's Tick. A wait ends on the first Tick at which it is
// over; a wait begun while Tick runs is first looked at on the next Tick, so even a zero delay
// takes a frame there. A token canceled before or during the wait ends it (inline, within
// Cancel) with OperationCanceledException.

// seconds of game time (scaled by the time scale; stalls at scale 0), counted from the call.
Task<> Delay(World& world, double seconds, CancellationToken token = {});
// seconds of real time, unaffected by the time scale.
Task<> DelayRealtime(World& world, double seconds, CancellationToken token = {});

template <class Rep, class Period>
Task<> Delay(World& world, std::chrono::duration<Rep, Period> time, CancellationToken token = {}) {
    return Delay(world, std::chrono::duration<double>(time).count(), std::move(token));
}
template <class Rep, class Period>
Task<> DelayRealtime(World& world, std::chrono::duration<Rep, Period> time,
                     CancellationToken token = {}) {
    return DelayRealtime(world, std::chrono::duration<double>(time).count(), std::move(token));
}

// Ends on the Tick of a later frame than the one it was called in, never the same frame.
Task<> NextFrame(World& world, CancellationToken token = {});

// Ends on the first Tick at which predicate holds; it is not asked before that Tick. An error
// thrown by predicate ends the wait with that error.
Task<> WaitUntil(World& world, std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Engine
