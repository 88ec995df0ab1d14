/*
 * Checks on which frame each kind of wait ends, and how cancellation cuts it short. Waits are
 * begun before a Step, during a component's Update or inside Tick, and the frame count is read by
 * the coroutine as it resumes. Update runs before Tick within a Step, so the place where a wait
 * begins decides which Tick can end it. Canceling a token or completing a source resumes the
 * waiting coroutines inline, even in the middle of a Tick. The cases use exact frame numbers,
 * which rely on a world that has not been stepped before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "TaskTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

using namespace Engine;
using namespace TaskTests;

namespace {

// A new fixture, and so a new world at frame 0, is built for each test; the frame numbers expected
// below depend on that.
class WaitsTest : public ::testing::Test {
protected:
    Trace trace;
    World world;
};

// The frame on which the awaited task ended.
Task<uint64_t> EndFrame(World& world, Task<> wait) {
    // The count has to be read right here on resumption; the test looks at the result later, when
    // more frames may have passed.
    co_await wait;
    co_return world.GetTime().FrameCount();
}

struct DelayCase {
    const char* name;
    bool realTime;
    double seconds;
    // Passed to Step as it is; scaling and limiting of game time happen inside the world.
    double frameTime;
    float timeScale;
    uint64_t endFrame;  // 0: still waiting after 200 frames
};

// Kept apart from WaitsTest because each case sets its own time scale on a world of its own.
class DelayFrames : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayFrames, EndsOnTheFirstFrameAfterItHasElapsed) {
    const DelayCase& c = GetParam();
    World world;
    world.GetTime().SetTimeScale(c.timeScale);
    Task<uint64_t> ended =
        EndFrame(world, c.realTime ? DelayRealtime(world, c.seconds) : Delay(world, c.seconds));
    // Stops as soon as the wait ends. The limit of 200 leaves room for the slowest finite case,
    // which takes 150 frames.
    for (int i = 0; i < 200 && !ended.IsCompleted(); ++i) world.Step(c.frameTime);
    if (c.endFrame == 0)
        EXPECT_FALSE(ended.IsCompleted());
    else
        EXPECT_EQ(ended.Result(), c.endFrame);
}

// At 0.1 s a frame, 0.25 s has not passed after two frames (0.2) but has after three (0.3). A
// scale of 0.2 makes a 1/60 s frame count as 1/300 s, so 0.5 s takes 150 frames. A 1 s game delay
// over 0.5 s frames ends on frame 4, since long frames are cut in game time; real time counts them
// whole and ends on frame 2. NaN needs its own case because comparisons with it are false, so a
// plain elapsed test would never pass. Ten additions of 0.1 fall just short of 1.0 in double, so
// frame 10 also checks tolerance for rounding.
INSTANTIATE_TEST_SUITE_P(
    Tasks, DelayFrames,
    ::testing::Values(DelayCase{"GameTenthFrames", false, 0.25, 0.1, 1.0f, 3},
                      DelayCase{"GameExactSum", false, 0.5, kFrame, 1.0f, 30},
                      DelayCase{"GameZeroAtFirstTick", false, 0.0, kFrame, 1.0f, 1},
                      DelayCase{"GameNotANumberAsZero", false, std::nan(""), kFrame, 1.0f, 1},
                      DelayCase{"GameSlowedDown", false, 0.5, kFrame, 0.2f, 150},
                      DelayCase{"GameStallsAtScaleZero", false, 0.1, kFrame, 0.0f, 0},
                      DelayCase{"GameClampsLongFrames", false, 1.0, 0.5, 1.0f, 4},
                      DelayCase{"RealIgnoresSlowDown", true, 0.5, kFrame, 0.2f, 30},
                      DelayCase{"RealRunsAtScaleZero", true, 1.0, 0.1, 0.0f, 10},
                      DelayCase{"RealLongFrames", true, 1.0, 0.5, 1.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitsTest, DelayTakesDurations) {
    using namespace std::chrono_literals;
    Task<uint64_t> game = EndFrame(world, Delay(world, 500ms));
    Task<uint64_t> real = EndFrame(world, DelayRealtime(world, 250ms));
    // At 60 frames a second, 500 ms are 30 frames and 250 ms are 15; the shorter wait keeps its
    // recorded frame while the steps go on.
    Steps(world, 30);
    EXPECT_EQ(game.Result(), 30u);
    EXPECT_EQ(real.Result(), 15u);
}

// --- next frame

class Starter : public Component {
public:
    Task<uint64_t> started;

protected:
    void Update() override {
        // The empty handle doubles as a "not yet started" flag, so later Updates do not replace
        // the task.
        if (!started.IsValid()) started = EndFrame(GetWorld(), NextFrame(GetWorld()));
    }
};

Task<> FrameLoop(World& world, Trace& trace, int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame(world);
        trace.Add(std::to_string(world.GetTime().FrameCount()));
    }
    // Begun inside Tick: even an elapsed delay waits for the next Tick.
    co_await Delay(world, 0.0);
    trace.Add("delay " + std::to_string(world.GetTime().FrameCount()));
}

TEST_F(WaitsTest, NextFrameNeverEndsInTheFrameItWasCalled) {
    // Begun before any frame, so the first Tick may end it, unlike the wait that Starter begins
    // within frame 1.
    Task<uint64_t> beforeFirstStep = EndFrame(world, NextFrame(world));
    auto& starter = world.CreateGameObject("starter").AddComponent<Starter>();
    world.Step(kFrame);  // Starter's Update runs here, before this frame's Tick
    EXPECT_EQ(beforeFirstStep.Result(), 1u);
    ASSERT_TRUE(starter.started.IsValid());
    EXPECT_FALSE(starter.started.IsCompleted());
    world.Step(kFrame);
    EXPECT_EQ(starter.started.Result(), 2u);

    // Two frames have passed, so the three waits end on 3, 4 and 5. Each is begun inside the Tick
    // that ended the one before, and must not end in that same Tick.
    Task<> loop = FrameLoop(world, trace, 3);
    Steps(world, 4);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"3", "4", "5", "delay 6"}));
}

// --- wait until

TEST_F(WaitsTest, WaitUntilAsksFromTheNextTickAndEndsWhenItHolds) {
    // Captured by reference along with value, so both must outlive the wait. The count shows when
    // the predicate runs: not in the call, once in each of two Ticks, and not again after it has
    // held.
    int asked = 0;
    int value = 0;
    Task<uint64_t> ended = EndFrame(world, WaitUntil(world, [&] {
                                        ++asked;
                                        return value >= 2;
                                    }));
    EXPECT_EQ(asked, 0);
    world.Step(kFrame);
    EXPECT_EQ(asked, 1);
    value = 2;
    world.Step(kFrame);
    EXPECT_EQ(ended.Result(), 2u);
    world.Step(kFrame);
    EXPECT_EQ(asked, 2);
}

// A throwing predicate and a missing one both end up as errors in their tasks. Step itself does
// not throw, and neither wait stays pending.
TEST_F(WaitsTest, WaitUntilPassesOnThePredicatesError) {
    Task<> broken = WaitUntil(world, []() -> bool { throw std::runtime_error("bad read"); });
    Task<> empty = WaitUntil(world, nullptr);
    world.Step(kFrame);
    EXPECT_THROW(broken.Result(), std::runtime_error);
    EXPECT_THROW(empty.Result(), std::invalid_argument);
    EXPECT_EQ(world.Tasks().PendingCount(), 0u);
}

// --- cancellation

Task<> Waiting(Task<> wait, Trace& trace, std::string name) {
    Guard guard(trace);
    try {
        co_await wait;
        trace.Add(name + " done");
    } catch (const OperationCanceledException&) {
        trace.Add(name + " canceled");
        // Rethrowing is what makes this coroutine's own task canceled; swallowing the exception
        // would end it as a success.
        throw;
    }
}

TEST_F(WaitsTest, CancelingEndsEachKindOfWaitAtOnce) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    Task<> waits[] = {
        Waiting(Delay(world, 1.0, token), trace, "delay"),
        Waiting(DelayRealtime(world, 1.0, token), trace, "real"),
        Waiting(NextFrame(world, token), trace, "frame"),
        Waiting(WaitUntil(
                    world, [] { return false; }, token),
                trace, "until"),
    };
    // Has no token, so it shows that canceling leaves unrelated waits alone.
    Task<> other = Waiting(Delay(world, 0.0), trace, "other");
    // Each Waiting coroutine waits on its wait's coroutine.
    EXPECT_EQ(world.Tasks().PendingCount(), 10u);
    // Ends four of the five pairs of coroutines inline, in the order they were started: 10 pending
    // become 10 - 8 = 2, and one Guard is left.
    source.Cancel();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"delay canceled", "real canceled",
                                                      "frame canceled", "until canceled"}));
    for (const Task<>& wait : waits) EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(trace.alive, 1);
    EXPECT_EQ(world.Tasks().PendingCount(), 2u);
    world.Step(kFrame);
    EXPECT_EQ(trace.events.back(), "other done");
}

TEST_F(WaitsTest, AnAlreadyCanceledTokenFailsTheWaitWithoutSuspending) {
    CancellationTokenSource source;
    source.Cancel();
    // The wait throws while this call is still running, so the mark is there and nothing is
    // pending without a single Step.
    Task<> wait = Waiting(Delay(world, 1.0, source.Token()), trace, "delay");
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(trace.events, std::vector<std::string>{"delay canceled"});
    EXPECT_EQ(world.Tasks().PendingCount(), 0u);
}

// Canceling travels from a parent to the linked source but not sideways to the other parent. The
// callbacks add 1, 100 and 10, so the total tells which of them ran: 1 + 10 = 11 means the
// disposed one did not.
TEST_F(WaitsTest, TokensRegisterCallbacksAndLinkSources) {
    CancellationTokenSource parent;
    CancellationTokenSource other;
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinked({parent.Token(), other.Token()});
    int calls = 0;
    Disposable kept = linked.Token().Register([&] { ++calls; });
    Disposable dropped = linked.Token().Register([&] { calls += 100; });
    dropped.Dispose();
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());

    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(other.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    // Registering after the fact runs at once; canceling again runs nothing.
    Disposable late = linked.Token().Register([&] { calls += 10; });
    linked.Cancel();
    EXPECT_EQ(calls, 11);
}

// --- resumption inside Tick

Task<> CancelOther(World& world, CancellationTokenSource& victim, TaskCompletionSource<>& gate,
                   Trace& trace) {
    // Three frames of 1/60 s make 0.05 s, so everything after this line runs inside the third
    // Tick. The two calls below resume the other coroutines before they return, and the wait that
    // follows ends in the fourth.
    co_await Delay(world, 0.05);
    trace.Add("first");
    victim.Cancel();
    gate.SetResult();
    co_await NextFrame(world);
    trace.Add("first again");
}

TEST_F(WaitsTest, ResumedFlowsMayCancelCompleteAndWaitDuringTick) {
    CancellationTokenSource victim;
    TaskCompletionSource<> gate;
    Task<> first = CancelOther(world, victim, gate, trace);
    // Due in the same Tick as the first flow but started after it, so the cancellation arrives
    // before its delay is handled. It must then end once, as canceled, and not be resumed again by
    // the delay.
    Task<> second = Waiting(Delay(world, 0.05, victim.Token()), trace, "second");
    Task<> third = Waiting(gate.GetTask(), trace, "third");
    Steps(world, 3);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"first", "second canceled", "third done"}));
    world.Step(kFrame);
    EXPECT_EQ(trace.events.back(), "first again");
    EXPECT_TRUE(second.IsCanceled());
}

}  // namespace
