#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "TaskTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"

using namespace Engine;
using namespace TaskTests;

namespace {

// Leaves a heap block in its frame, so a frame that is never unwound shows as a leak.
Task<int> Hold(Task<> wait, Trace& trace, std::string name) {
    Guard guard(trace);
    auto block = std::make_unique<std::string>(name);
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        trace.Add(*block + " canceled");
        throw;
    }
    trace.Add(*block + " resumed");
    co_return 1;
}

Task<int> Chain(World& world, Trace& trace, int depth) {
    Guard guard(trace);
    if (depth == 0) co_return co_await Hold(Delay(world, 100.0), trace, "leaf");
    co_return 1 + co_await Chain(world, trace, depth - 1);
}

Flow Stubborn(World& world, Trace& trace) {
    Guard guard(trace);
    try {
        co_await WaitUntil(world, [] { return false; });
    } catch (const OperationCanceledException&) {
        trace.Add("stubborn caught");
    }
    // Awaits begun once the world is going away fail at once.
    co_await Delay(world, 1.0);
    trace.Add("stubborn not reached");
}

// Starts a flow as it is destroyed with the world.
class Farewell : public Component {
public:
    Trace* trace = nullptr;

protected:
    void OnDestroy() override { farewell = Hold(NextFrame(GetWorld()), *trace, "farewell"); }

private:
    Task<int> farewell;
};

TEST(TaskShutdown, UnwindsEveryWaitingCoroutineWhenTheWorldGoes) {
    Trace trace;
    TaskCompletionSource<> never;
    std::vector<Task<int>> kept;
    {
        World world;
        world.CreateGameObject("farewell").AddComponent<Farewell>().trace = &trace;
        kept.push_back(Hold(Delay(world, 100.0), trace, "delay"));
        kept.push_back(Hold(DelayRealtime(world, 100.0), trace, "real"));
        kept.push_back(Hold(WaitUntil(world, [] { return false; }), trace, "until"));
        kept.push_back(Hold(never.GetTask(), trace, "source"));
        kept.push_back(Hold(never.GetTask(), trace, "source again"));
        kept.push_back(Chain(world, trace, 3));
        kept.push_back(Hold(WhenAll(never.GetTask(), Delay(world, 100.0)), trace, "all"));
        // Dropped handles: only the scheduler still knows these.
        Hold(Delay(world, 100.0), trace, "dropped").Forget();
        Stubborn(world, trace);
        world.Step(kFrame);
        EXPECT_GT(trace.alive, 0);
    }
    EXPECT_EQ(trace.alive, 0);
    for (const Task<int>& task : kept) EXPECT_TRUE(task.IsCanceled());
    for (const char* name :
         {"delay", "real", "until", "source", "source again", "leaf", "all", "dropped", "farewell"})
        EXPECT_NE(
            std::find(trace.events.begin(), trace.events.end(), std::string(name) + " canceled"),
            trace.events.end())
            << name;
    EXPECT_NE(std::find(trace.events.begin(), trace.events.end(), "stubborn caught"),
              trace.events.end());

    // Nothing waits on the source any more: finishing it resumes no one.
    const std::size_t events = trace.events.size();
    never.SetResult();
    EXPECT_EQ(trace.events.size(), events);
}

}  // namespace
