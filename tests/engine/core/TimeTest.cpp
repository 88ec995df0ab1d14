/*
 * Checks how a world's clock advances. Frames passed to World::Step add to game time, which is
 * scaled and clamped, and to real time, which is neither. Game time is spent in fixed steps of
 * 0.02 s, seen alike by components and by subscribers of the fixed-update stream. The remaining
 * tests cover the seeded random generator and the headless driver, which steps a world with its
 * own frame time.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

class StepCounter : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

struct StepCase {
    double frameTime;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

// Time left over from a frame is carried to the next: 100 frames of 0.019 s make 1.9 s and so 95
// steps, although a single frame is shorter than a step.
TEST_P(FixedSteps, CountMatchesScaledTime) {
    const StepCase& c = GetParam();
    World world;
    world.GetTime().SetTimeScale(c.timeScale);
    auto& counter = world.CreateGameObject("c").AddComponent<StepCounter>();
    int streamSteps = 0;
    auto sub = world.EveryFixedUpdate().Subscribe([&] { ++streamSteps; });
    for (int i = 0; i < c.frames; ++i) world.Step(c.frameTime);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    EXPECT_EQ(streamSteps, c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedSteps,
    ::testing::Values(StepCase{1.0 / 60, 1.0f, 60, 50}, StepCase{1.0 / 60, 0.0f, 600, 0},
                      StepCase{1.0 / 60, 0.2f, 60, 10}, StepCase{1.0 / 30, 1.0f, 3, 5},
                      StepCase{0.02, 1.0f, 100, 100}, StepCase{0.019, 1.0f, 100, 95},
                      // a 1 s hitch is clamped to 0.333 s of game time
                      StepCase{1.0, 1.0f, 3, 49}, StepCase{1.0 / 60, 2.0f, 30, 50}));

TEST(Time, GameTimeScalesAndRealTimeDoesNot) {
    World world;
    Time& t = world.GetTime();
    world.Step(0.1);
    t.SetTimeScale(0.0f);
    world.Step(0.1);
    t.SetTimeScale(0.5f);
    world.Step(0.1);
    world.Step(2.0);  // clamped for game time only
    // The frames add 0.1, 0, 0.05 and 0.1665 s. The one at scale zero adds no game time but still
    // counts as a frame and as real time.
    EXPECT_NEAR(t.GameTime(), 0.1 + 0.0 + 0.05 + 0.333 * 0.5, 1e-9);
    EXPECT_NEAR(t.RealTime(), 2.3, 1e-9);
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(t.DeltaTime(), 0.1665f, 1e-6);
    EXPECT_EQ(t.FrameCount(), 4u);
}

TEST(Time, DeltaTimeInsideAStepIsTheFixedStep) {
    World world;
    float seen = 0.0f;
    double gameTimeSeen = 0.0;
    auto sub = world.EveryFixedUpdate().Subscribe([&] {
        seen = world.GetTime().DeltaTime();
        gameTimeSeen = world.GetTime().GameTime();
    });
    // 0.05 s holds two steps and the callback overwrites its values, so those of the second
    // remain: game time reads 0.04 there, not the frame's 0.05.
    world.Step(0.05);
    EXPECT_FLOAT_EQ(seen, 0.02f);
    EXPECT_NEAR(gameTimeSeen, 0.04, 1e-12);
    EXPECT_FLOAT_EQ(world.GetTime().DeltaTime(), 0.05f);
}

TEST(Random, RangesAndDeterminism) {
    Random a(42), b(42);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(3, 7);
        EXPECT_EQ(v, b.Range(3, 7));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 6;
        float f = a.Range(-1.0f, 1.0f);
        // The result is dropped, but the draw keeps b level with a; without it the next integers
        // would come from different points of the sequence.
        b.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    Random c(7);
    EXPECT_NE(Random(42).NextUInt(), c.NextUInt());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(HeadlessDriver, StepsWithAFixedFrameTime) {
    World world;
    HeadlessDriver driver(world);
    driver.RunSeconds(1.0);
    EXPECT_EQ(world.GetTime().FrameCount(), 60u);
    EXPECT_NEAR(world.GetTime().RealTime(), 1.0, 1e-9);
    // Five of the ten allowed frames are enough here. The next call uses up its three and returns
    // false, which leaves the count at 68.
    EXPECT_TRUE(driver.RunUntil([&] { return world.GetTime().FrameCount() == 65; }, 10));
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 3));
    EXPECT_EQ(world.GetTime().FrameCount(), 68u);
}

}  // namespace
}  // namespace Engine
