/*
 * Tests watches that compare a getter's value once per World step and report it when it has
 * changed, along with the streams that fire per frame and per fixed step. A watch reports its
 * starting value on creation, then runs until its Disposable is disposed or its owner component is
 * destroyed. The tests change plain local variables between steps, so the reports show exactly
 * what each step noticed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"

namespace Engine {
namespace {

class Counter : public Component {
public:
    int value = 0;
};

TEST(FrameWatch, ReportsAtOnceThenOncePerFrameWithChangesCoalesced) {
    World world;
    int value = 1;
    std::vector<int> seen;
    Disposable d = ObserveEveryValueChanged(
        world.Watches(), [&] { return value; }, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1}));  // the value at the start counts

    value = 2;
    value = 3;
    world.Step(0.01);  // two changes within one frame: one report
    value = 4;
    value = 3;
    world.Step(0.01);  // changed and back again: nothing to report
    world.Step(0.01);
    value = 5;
    world.Step(0.01);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 5}));

    d.Dispose();
    value = 6;
    world.Step(0.01);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(FrameWatch, WatchesAddedOrEndedDuringAFrame) {
    World world;
    int a = 0, b = 0;
    std::vector<std::string> log;
    Disposable second;
    Disposable first = ObserveEveryValueChanged(
        world.Watches(), [&] { return a; },
        [&](int v) {
            log.push_back("a" + std::to_string(v));
            if (v == 1) {
                // On the first run this handle is still empty, so disposing it must be harmless.
                second.Dispose();
                second = ObserveEveryValueChanged(
                    world.Watches(), [&] { return b; },
                    [&](int w) { log.push_back("b" + std::to_string(w)); });
            }
        });
    a = 1;
    b = 7;
    // This step sees a go from 0 to 1, logs "a1" and creates the second watch, which logs "b7" at
    // once. The new watch must not report 7 again in the same step; its next entry is "b8".
    world.Step(0.01);
    b = 8;
    world.Step(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b7", "b8"}));
}

TEST(FrameWatch, EndsWhenItsOwnerIsDestroyed) {
    World world;
    auto& go = world.CreateGameObject("a");
    auto& counter = go.AddComponent<Counter>();
    int reports = 0;
    Disposable d = ObserveEveryValueChanged(
        world.Watches(), [&counter] { return counter.value; }, [&](int) { ++reports; }, &counter);
    GameObject::Destroy(go);
    world.Step(0.01);
    world.Step(0.01);  // the getter would read a destroyed component; the owner check stops it
    // The single report is the one made when the watch was created.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(world.Watches().Count(), 0u);
}

TEST(FrameWatch, PerFrameAndPerStepStreams) {
    World world;
    int frames = 0, steps = 0;
    Disposable f = world.EveryUpdate()
                       .AsObservable()
                       .Where([&](Unit) { return world.GetTime().FrameCount() % 2 == 0; })
                       .Subscribe([&] { ++frames; });
    Disposable s = world.EveryFixedUpdate().Subscribe([&] { ++steps; });
    for (int i = 0; i < 10; ++i) world.Step(0.01);
    EXPECT_EQ(frames, 5);
    // Ten steps of 0.01 s make 0.1 s, so five fixed steps mean one every 0.02 s. The frame filter
    // lets through the even frame counts, also five of ten.
    EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace Engine
