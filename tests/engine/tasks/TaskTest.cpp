/*
 * Drives small coroutines through a World stepped by hand and checks when they run and how they
 * end. A coroutine runs inside its own call up to its first unfinished wait, then goes on during a
 * later Step, or inline when the completion source or token it depends on is set. Values,
 * exceptions and cancellation reach an awaiting coroutine through co_await, and a test through the
 * task handle. Tests read the order of events from the shared trace, the number of suspended
 * coroutines from PendingCount, and error reports from a LogCapture created before the failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TaskTestSupport.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/util/Log.h"

using namespace Engine;
using namespace TaskTests;

namespace {

class TaskTest : public ::testing::Test {
protected:
    Trace trace;
    World world;
};

// Has no co_await, so it is finished by the time the caller holds the handle.
Task<int> Immediate(Trace& trace) {
    trace.Add("ran");
    co_return 7;
}

// The start mark is written during the call, the end mark in the Step that finishes the last wait:
// with frames = 3, the third Step after the call. Both references must outlive the coroutine,
// which keeps using them after the call returns.
Task<int> AfterFrames(World& world, Trace& trace, int frames, int value) {
    trace.Add("start " + std::to_string(value));
    for (int i = 0; i < frames; ++i) co_await NextFrame(world);
    trace.Add("end " + std::to_string(value));
    co_return value;
}

// With frames = 0 it throws before suspending, yet the exception is kept in the returned task and
// does not leave the call. The message is taken by value so that it lives in the coroutine frame
// across the waits.
Task<int> FailAfter(World& world, int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await NextFrame(world);
    throw std::runtime_error(message);
}

// The second call is made after the first has ended, so the waits add up: 1 + 2 = 3 frames, giving
// 2 + 3 = 5.
Task<int> Sum(World& world, Trace& trace) {
    int a = co_await AfterFrames(world, trace, 1, 2);
    int b = co_await AfterFrames(world, trace, 2, 3);
    co_return a + b;
}

Task<std::string> Recover(World& world) {
    try {
        // The awaited task rethrows its stored exception here, one frame later, so an ordinary
        // catch block handles it.
        co_await FailAfter(world, 1, "inner broke");
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "not reached";
}

// The result type cannot be copied, which makes this pair of coroutines a check that results are
// moved through co_return and co_await.
Task<std::unique_ptr<int>> MakeBox(World& world) {
    co_await NextFrame(world);
    co_return std::make_unique<int>(42);
}

Task<int> Unbox(World& world) {
    std::unique_ptr<int> box = co_await MakeBox(world);
    co_return *box;
}

TEST_F(TaskTest, RunsSynchronouslyUntilTheFirstSuspension) {
    Task<int> done = Immediate(trace);
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(done.Result(), 7);

    Task<int> pending = AfterFrames(world, trace, 1, 5);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"ran", "start 5"}));
    EXPECT_FALSE(pending.IsCompleted());
    // Asking early throws at once; it neither blocks nor steps the world.
    EXPECT_THROW(pending.Result(), std::logic_error);
    world.Step(kFrame);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result(), 5);
}

TEST_F(TaskTest, ResultsAndErrorsTravelUpAChain) {
    Task<int> sum = Sum(world, trace);
    Task<std::string> recovered = Recover(world);
    Task<int> unboxed = Unbox(world);
    // Three steps cover the longest chain, Sum with 1 + 2 frames; the other two end in the first
    // step and hold their results until read.
    Steps(world, 3);
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_EQ(recovered.Result(), "caught inner broke");
    EXPECT_EQ(unboxed.Result(), 42);

    Task<int> failed = FailAfter(world, 1, "bad");
    world.Step(kFrame);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(failed.Error());
    // Result rethrows the exception with its own type, where a task that has no result yet gives
    // std::logic_error.
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TaskTest, ADroppedTaskKeepsRunning) {
    { [[maybe_unused]] Task<int> dropped = AfterFrames(world, trace, 2, 1); }
    // The handle died before the first step, so reaching the end mark shows that the coroutine
    // does not depend on it.
    Steps(world, 2);
    EXPECT_EQ(trace.events.back(), "end 1");
    EXPECT_EQ(world.Tasks().PendingCount(), 0u);
}

TEST_F(TaskTest, FromResultAndCompletedAreFinished) {
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<>::Completed().IsCompletedSuccessfully());
    // A default-made task stands for no coroutine at all; reading it throws just as reading a
    // pending one does.
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.Result(), std::logic_error);
}

// --- completion sources

Task<int> AwaitSource(Task<int> task, Trace& trace, std::string name) {
    try {
        int value = co_await task;
        trace.Add(name + " got " + std::to_string(value));
        co_return value;
    } catch (const OperationCanceledException&) {
        trace.Add(name + " canceled");
    } catch (const std::exception& e) {
        trace.Add(name + " failed " + e.what());
    }
    // Both handlers fall through to here, so this task succeeds with -1 even when the awaited one
    // failed or was canceled. Tests must look at the trace to tell the two apart.
    co_return -1;
}

TEST_F(TaskTest, CompletionSourceResumesItsAwaitersInlineInOrder) {
    TaskCompletionSource<int> source;
    Task<int> first = AwaitSource(source.GetTask(), trace, "a");
    Task<int> second = AwaitSource(source.GetTask(), trace, "b");
    EXPECT_TRUE(trace.events.empty());
    // Counts the two suspended AwaitSource coroutines; the source has no coroutine of its own to
    // add.
    EXPECT_EQ(world.Tasks().PendingCount(), 2u);

    // Runs both awaiters to their end before it returns, which is why the trace is complete
    // without a Step.
    source.SetResult(9);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"a got 9", "b got 9"}));
    EXPECT_EQ(world.Tasks().PendingCount(), 0u);
    EXPECT_EQ(first.Result(), 9);

    // Awaiting a finished source does not suspend.
    Task<int> late = AwaitSource(source.GetTask(), trace, "c");
    EXPECT_EQ(late.Result(), 9);

    // The first outcome is final: the Try form reports false, the plain forms throw, and the
    // stored 9 stays readable below.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_THROW(source.SetResult(1), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_EQ(second.Result(), 9);
}

// The same inline resumption as for a result, but co_await throws in the awaiter. The awaiters
// catch it, so failure and cancellation are checked on the sources' own tasks.
TEST_F(TaskTest, CompletionSourceErrorsAndCancellationReachTheAwaiters) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> canceling;
    Task<int> a = AwaitSource(failing.GetTask(), trace, "a");
    Task<int> b = AwaitSource(canceling.GetTask(), trace, "b");
    failing.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
    EXPECT_TRUE(canceling.TrySetCanceled());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"a failed no fill", "b canceled"}));
    EXPECT_TRUE(failing.GetTask().IsFaulted());
    EXPECT_TRUE(canceling.GetTask().IsCanceled());
    EXPECT_FALSE(canceling.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
}

TEST_F(TaskTest, VoidCompletionSource) {
    TaskCompletionSource<> shown;
    // Taken before completion, this handle still sees it, because it shares its state with the
    // source.
    Task<> task = shown.GetTask();
    EXPECT_FALSE(shown.IsCompleted());
    shown.SetResult();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(shown.TrySetResult());
}

// --- WhenAll

TEST_F(TaskTest, WhenAllGivesTheResultsInArgumentOrder) {
    std::vector<Task<int>> tasks;
    tasks.push_back(AfterFrames(world, trace, 3, 1));
    tasks.push_back(AfterFrames(world, trace, 1, 2));
    tasks.push_back(Task<int>::FromResult(3));
    // A second handle to the first task, copied before the vector is moved away, to read its
    // result again afterwards.
    Task<int> first = tasks.front();
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    auto boxes = WhenAll(MakeBox(world), MakeBox(world));
    Task<std::tuple<int, std::string>> pair =
        WhenAll(AfterFrames(world, trace, 2, 4), Recover(world));
    TaskCompletionSource<> gate;
    Task<> voids = WhenAll(gate.GetTask(), Delay(world, 0.0));

    // Two frames finish the pair, whose parts take 2 and 1, but not the vector, whose first task
    // needs 3.
    Steps(world, 2);
    EXPECT_FALSE(all.IsCompleted());
    EXPECT_TRUE(pair.IsCompleted());
    world.Step(kFrame);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first.Result(), 1);  // still there for other holders
    EXPECT_EQ(*std::get<1>(boxes.Result()), 42);
    EXPECT_EQ(pair.Result(), std::make_tuple(4, std::string("caught inner broke")));
    EXPECT_FALSE(voids.IsCompleted());
    // The delay ended long ago and the gate alone held this one back, so it completes inline, with
    // no further Step.
    gate.SetResult();
    EXPECT_TRUE(voids.IsCompletedSuccessfully());
    // With nothing to wait for, an empty list is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
}

// Turns the vector task into a Task<int> that AwaitSource accepts. It catches nothing, so a
// failure of the awaited task passes straight through.
Task<int> CountAll(Task<std::vector<int>> all) {
    std::vector<int> values = co_await all;
    co_return static_cast<int>(values.size());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenRethrowsTheFailure) {
    TaskCompletionSource<int> canceled;
    std::vector<Task<int>> tasks;
    tasks.push_back(canceled.GetTask());
    tasks.push_back(FailAfter(world, 1, "second broke"));
    tasks.push_back(AfterFrames(world, trace, 3, 3));
    Task<int> awaiting = AwaitSource(CountAll(WhenAll(std::move(tasks))), trace, "all");
    // The three inputs end at different times: this one before the first step, the failing one in
    // step 1 and the good one in step 3. The combined task must still be waiting after step 2,
    // although its outcome is already settled.
    canceled.SetCanceled();
    Steps(world, 2);
    EXPECT_FALSE(awaiting.IsCompleted());
    world.Step(kFrame);
    // A failure wins over an earlier cancellation.
    EXPECT_EQ(trace.events.back(), "all failed second broke");
}

// --- fire-and-forget

Flow FailingFlow(World& world, Trace& trace, std::string message) {
    // Lets the test see that an exception unwinds the frame too: alive is back to 0 after the
    // failing step.
    Guard guard(trace);
    co_await NextFrame(world);
    throw std::runtime_error(message);
}

Flow CanceledFlow(World& world, CancellationToken token) {
    co_await Delay(world, 10.0, token);
}

TEST_F(TaskTest, AFailingFlowIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    // The returned Flow is discarded, so the log is the one place where the failure can show. It
    // must not escape from Step, and the task started next must still finish.
    FailingFlow(world, trace, "ad callback broke");
    Task<int> other = AfterFrames(world, trace, 2, 1);
    world.Step(kFrame);
    EXPECT_TRUE(log.Contains("ad callback broke", LogLevel::Error));
    EXPECT_EQ(trace.alive, 0);
    world.Step(kFrame);
    EXPECT_EQ(other.Result(), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(TaskTest, ForgetLogsAnErrorOnceWhetherItCameBeforeOrAfter) {
    LogCapture log;
    FailAfter(world, 1, "later").Forget();
    // Waits for no frames, so it has failed before Forget is called, while the one above fails
    // after it. The repeated Forget must add nothing: two entries in all, not three.
    Task<int> early = FailAfter(world, 0, "already");
    early.Forget();
    early.Forget();
    world.Step(kFrame);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("already", LogLevel::Error));
    EXPECT_TRUE(log.Contains("later", LogLevel::Error));
}

TEST_F(TaskTest, ACanceledFlowIsLoggedAtDebugLevelOnly) {
    LogCapture log;
    CancellationTokenSource source;
    Flow flow = CanceledFlow(world, source.Token());
    // The world is never stepped here, so it is the token and not the 10 second delay that ends
    // the flow.
    source.Cancel();
    EXPECT_TRUE(flow.AsTask().IsCanceled());
    EXPECT_TRUE(log.Contains("canceled", LogLevel::Debug));
    EXPECT_FALSE(log.Contains("", LogLevel::Info));
}

TEST_F(TaskTest, AnErrorNobodyLookedAtIsLoggedWhenTheTaskGoes) {
    LogCapture log;
    { [[maybe_unused]] Task<int> dropped = FailAfter(world, 1, "unseen"); }
    {
        Task<int> seen = FailAfter(world, 1, "seen");  // read below, so not reported
        world.Step(kFrame);
        EXPECT_TRUE(seen.IsFaulted());
        EXPECT_TRUE(seen.Error());
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("unseen", LogLevel::Error));
}

}  // namespace
