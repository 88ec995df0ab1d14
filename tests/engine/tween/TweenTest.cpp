/*
 * Pins down the behaviour of a single tween and of the manager that steps it, mostly by tweening a
 * local float through FloatTo and checking it after a known number of 1/64 s frames. Counters and
 * string logs in the callbacks show how often and in what order they run. Loop modes and ways of
 * ending are driven by tables. Later tests turn to lifetime: owners or links that are destroyed,
 * callbacks that kill, create or throw in mid-update, and handles that outlive their world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

TEST_F(TweenTest, FloatTweenFollowsTheClockAndCompletesOnce) {
    float x = 0.0f;
    int completes = 0;
    int kills = 0;
    Tween t = FloatTo(x, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(t.IsPlaying());
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 10.0f);
    // A finished tween is removed by default, so its handle reports complete and inactive
    // together. The extra second shows that neither callback runs again.
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    Run(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, SixtyFramesOfOneSixtiethFinishAOneSecondTween) {
    float x = 0.0f;
    int frame = 0;
    int doneAt = -1;
    FloatTo(x, 1.0f, 1.0f).OnComplete([&] { doneAt = frame; });
    // 1/60 has no exact binary form, so the summed steps can fall just short of 1 s at frame 60,
    // and the tween must still finish there. With a 61st frame, a late finish is recorded as 61
    // instead of being missed.
    for (frame = 1; frame <= 61; ++frame) world.Step(1.0 / 60.0);
    EXPECT_EQ(doneAt, 60);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Tweens().To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f);
    // Affects only tweens made later: a has not started yet but keeps OutQuad. After 0.25 s that
    // gives 1 - 0.75 * 0.75 = 0.4375, against 0.25 * 0.25 = 0.0625 for b. The custom curve gives
    // 0.0625 * 2.5 = 0.15625.
    Tweens().SetDefaultEase(Ease::InQuad);
    Tweens().To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f);
    // The ease-in-out S-curve 3t^2 - 2t^3 as a curve of its own.
    Tweens()
        .To<float>([&] { return c; }, [&](const float& v) { c = v; }, 1.0f, 1.0f)
        .SetEase([](float t) { return t * t * (3.0f - 2.0f * t); });
    Run(0.25);
    EXPECT_FLOAT_EQ(a, 0.4375f);
    EXPECT_FLOAT_EQ(b, 0.0625f);
    EXPECT_FLOAT_EQ(c, 0.15625f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    float x = 0.0f;
    int starts = 0;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.25);
    EXPECT_EQ(starts, 0);
    x = 4.0f;  // changed while the tween waits: it starts from here
    // 1.0 s of play minus the 0.5 s delay is half the tween: 4 + (10 - 4) * 0.5 = 7. Elapsed
    // leaves the delay out too.
    Run(0.75);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(starts, 1);
}

// One row of the loop table: the loop settings, how long to run, and the state expected then. A
// count of -1 means endless, and steps is the number of finished passes, which the test also
// compares with CompletedLoops.
struct LoopCase {
    int loops;
    LoopType type;
    double at;
    float value;
    int steps;
    bool active;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueAndStepCallbacks) {
    const LoopCase& c = GetParam();
    float x = 0.0f;
    int steps = 0;
    int completes = 0;
    Tween t = FloatTo(x, 1.0f, 1.0f)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    Run(c.at);
    EXPECT_NEAR(x, c.value, 1e-5f);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(t.CompletedLoops(), c.steps);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(completes, c.active ? 0 : 1);
}

// Yoyo runs the odd passes, counted from 0, backwards: at 9.25 s pass 9 has gone a quarter of the
// way back from 1, so 0.75. An even count therefore ends at the start value. Incremental builds on
// the pass before, so at 1.5 s the second pass, from 1 to 2, is at 1.5.
INSTANTIATE_TEST_SUITE_P(Table, Loops,
                         ::testing::Values(LoopCase{3, LoopType::Restart, 1.25, 0.25f, 1, true},
                                           LoopCase{3, LoopType::Restart, 2.5, 0.5f, 2, true},
                                           LoopCase{3, LoopType::Restart, 3.5, 1.0f, 3, false},
                                           LoopCase{2, LoopType::Yoyo, 1.25, 0.75f, 1, true},
                                           LoopCase{2, LoopType::Yoyo, 2.0, 0.0f, 2, false},
                                           LoopCase{3, LoopType::Yoyo, 3.0, 1.0f, 3, false},
                                           LoopCase{2, LoopType::Incremental, 1.5, 1.5f, 1, true},
                                           LoopCase{2, LoopType::Incremental, 2.0, 2.0f, 2, false},
                                           LoopCase{-1, LoopType::Restart, 10.25, 0.25f, 10, true},
                                           LoopCase{-1, LoopType::Yoyo, 9.25, 0.75f, 9, true}));

TEST_F(TweenTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    float game = 0.0f;
    float real = 0.0f;
    FloatTo(game, 1.0f, 1.0f);
    FloatTo(real, 1.0f, 1.0f).SetUpdate(true);
    world.GetTime().SetTimeScale(0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // Half a second at scale 0.2 is 0.1 s of game time, while the real-time tween plays its whole
    // second half. 0.2 is not exact in binary, hence the tolerance on game.
    world.GetTime().SetTimeScale(0.2f);
    Run(0.5);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_NEAR(game, 0.1f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallsCountGameOrRealTime) {
    std::vector<std::string> calls;
    Tweens().DelayedCall(
        1.0f, [&] { calls.push_back("game"); }, false);
    Tweens().DelayedCall(
        1.0f, [&] { calls.push_back("real"); }, true);
    world.GetTime().SetTimeScale(0.0f);
    Run(2.0);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    // The two seconds at scale 0 did not count for the game call, so it is due a full second from
    // here.
    world.GetTime().SetTimeScale(1.0f);
    Run(0.5);
    EXPECT_EQ(calls.size(), 1u);
    Run(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
    Run(1.0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KilledDelayedCallNeverRunsAndKillWithCompleteRunsItNow) {
    int cancelled = 0;
    int forced = 0;
    Tween a = Tweens().DelayedCall(
        0.5f, [&] { ++cancelled; }, false);
    Tween b = Tweens().DelayedCall(
        0.5f, [&] { ++forced; }, true);
    Run(0.25);
    a.Kill();
    // Completing a delayed call runs its function at once. The same call further down, when it has
    // already ended, must not run it again.
    b.Kill(true);
    EXPECT_EQ(forced, 1);
    Run(1.0);
    b.Kill(true);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(forced, 1);
}

// How each way of ending a tween half-way leaves its value and which callbacks run.
struct EndCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*end)(Tween&);
    float value;
    std::vector<std::string> callbacks;
};

class Ending : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, ValueAndCallbacksExactlyOnce) {
    const EndCase& c = GetParam();
    float x = 0.0f;
    std::vector<std::string> log;
    Tween t = FloatTo(x, 1.0f, 1.0f)
                  .OnStepComplete([&] { log.push_back("step"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Run(0.5);
    // Drops whatever ran before the ending, so the list compared below holds only what the ending
    // itself caused.
    log.clear();
    c.end(t);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_FALSE(t.IsActive());
    // Ended tweens ignore everything afterwards.
    c.end(t);
    t.Kill(true);
    t.Complete();
    t.Goto(0.1f);
    t.Restart();
    Run(1.0);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_EQ(log, c.callbacks);
}

// Kill alone leaves the value at 0.5; the other three carry it to 1. OnKill runs in all four,
// while Complete(false) leaves out the step and complete callbacks. The last argument turns the
// row names into test names, which gtest requires to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Ending,
    ::testing::Values(
        EndCase{"Kill", [](Tween& t) { t.Kill(); }, 0.5f, {"kill"}},
        EndCase{"KillComplete", [](Tween& t) { t.Kill(true); }, 1.0f, {"step", "complete", "kill"}},
        EndCase{"Complete", [](Tween& t) { t.Complete(); }, 1.0f, {"step", "complete", "kill"}},
        EndCase{"CompleteQuietly", [](Tween& t) { t.Complete(false); }, 1.0f, {"kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesItsCurrentPass) {
    float x = 0.0f;
    int completes = 0;
    Tween t = FloatTo(x, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Run(2.25);
    // Two passes are done at 2.25 s. An endless tween has no last pass, so the running one is
    // finished and counts as the third.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(t.CompletedLoops(), 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, GotoJumpsAndPausesUnlessToldToPlay) {
    float x = 0.0f;
    int steps = 0;
    int completes = 0;
    Tween t = FloatTo(x, 1.0f, 1.0f)
                  .SetDelay(5.0f)
                  .SetLoops(2)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    t.Goto(0.5f);  // the delay is skipped
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(1.25f, true);  // passes the end of the first pass
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(steps, 1);
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    t.Goto(0.75f);  // backwards: no callbacks
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_EQ(t.CompletedLoops(), 0);
    EXPECT_EQ(steps, 1);
    // From 0.75 the jump crosses the ends of both passes, so steps grows by two, to 3. The first
    // pass counts again because the position had been moved back before its end.
    t.Goto(5.0f);  // past the end: completes
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float x = 0.0f;
    Tween t = FloatTo(x, 1.0f, 1.0f);
    Run(0.25);
    t.Pause();
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.0f);  // back to the value read when it first started
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(Tweens().Pause(world.CreateGameObject("nobody")), 0);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysToBeReplayed) {
    float x = 0.0f;
    int completes = 0;
    Tween t = FloatTo(x, 1.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Run(1.0);
    // Kept after completing, a tween is active and complete at once but not playing. It then has
    // to be killed explicitly, as at the end here.
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completes, 1);
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.25);
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

// The tweened value lives inside the component, so a setter that ran after the component was
// destroyed would write to memory that is gone.
class Holder : public Component {
public:
    float value = 0.0f;
    int sets = 0;
};

TEST_F(TweenTest, DestroyedOwnerEndsTheTweenQuietly) {
    auto& go = world.CreateGameObject("holder");
    Holder* h = &go.AddComponent<Holder>();
    int callbacks = 0;
    // Three ties to one object are tested together: its component as owner, its transform as the
    // target of DoMove, and the object itself as owner of a delayed call. Destroying it must end
    // them without a callback, OnKill included.
    Tween t = Tweens()
                  .To<float>([h] { return h->value; },
                             [h](const float& v) {
                                 h->value = v;
                                 ++h->sets;
                             },
                             1.0f, 1.0f, h)
                  .OnUpdate([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    Tween move = DoMove(go.GetTransform(), glm::vec3(5.0f), 1.0f).OnKill([&] { ++callbacks; });
    Tween call = Tweens().DelayedCall(
        0.5f, [&] { ++callbacks; }, false, &go);
    Run(0.25);
    // OnUpdate has been counting during the first quarter second, so the checks need this snapshot
    // and not 0.
    const int before = callbacks;
    world.DestroyImmediate(go);
    Run(1.0);  // the setter would touch freed memory
    EXPECT_EQ(callbacks, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(t.IsComplete());
    t.Kill(true);
    EXPECT_EQ(callbacks, before);
}

TEST_F(TweenTest, LinkedObjectEndsTheTween) {
    auto& link = world.CreateGameObject("link");
    float x = 0.0f;
    int completes = 0;
    // The float belongs to the test and not to the linked object, so SetLink is the only thing
    // that ties this tween to the object's life.
    Tween t = FloatTo(x, 1.0f, 1.0f).SetLink(link).OnComplete([&] { ++completes; });
    Run(0.5);
    world.DestroyImmediate(link);
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    auto& a = world.CreateGameObject("a");
    auto& b = world.CreateGameObject("b");
    float x = 0.0f;
    float y = 0.0f;
    int callbacks = 0;
    DoMove(a.GetTransform(), glm::vec3(1.0f), 1.0f);
    DoScale(a.GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++callbacks; });
    FloatTo(x, 1.0f, 1.0f, &a);
    FloatTo(y, 1.0f, 1.0f, &b);
    Run(0.5);
    EXPECT_TRUE(Tweens().IsTweening(a));
    // Three match: the move and the scale, which count for the object through its transform, and
    // the float tween that names it as owner.
    EXPECT_EQ(Tweens().Complete(a, false), 3);
    EXPECT_EQ(a.GetTransform().Position(), glm::vec3(1.0f));
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Tweens().IsTweening(a));
    EXPECT_TRUE(Tweens().IsTweening(b));
    DoMove(b.GetTransform(), glm::vec3(3.0f), 1.0f);
    // Starting from the transform also finds the float tween owned by its object, hence 2. The
    // move is killed before its first frame, so b stays at the origin.
    EXPECT_EQ(DoKill(b.GetTransform()), 2);
    Run(0.5);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(b.GetTransform().Position(), glm::vec3(0.0f));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float made = 0.0f;
    // Empty for now, as the callback of maker needs a handle to capture by reference. When maker
    // completes, in the 32nd frame, it refers to a tween that has had 31 updates.
    Tween victim;
    Tween maker = FloatTo(a, 1.0f, 0.5f).OnComplete([&] {
        victim.Kill();
        FloatTo(made, 1.0f, 1.0f);
    });
    victim = FloatTo(b, 1.0f, 1.0f);  // updated after maker in the same frame
    Run(0.5);
    EXPECT_FLOAT_EQ(b, 0.5f - static_cast<float>(kFrame));  // killed before its last update
    EXPECT_FLOAT_EQ(made, 0.0f);  // made during the frame: moves from the next one
    Run(0.25);
    EXPECT_FLOAT_EQ(made, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f - static_cast<float>(kFrame));
    EXPECT_FALSE(maker.IsActive());
}

TEST_F(TweenTest, ACallbackMayEndItsOwnTweenOrReplaceItself) {
    // The hand loop of the tutorials: stop after the pass that is running.
    float x = 0.0f;
    Tween loop;
    loop = FloatTo(x, 1.0f, 1.0f).SetLoops(-1).OnStepComplete([&] { loop.Kill(); });
    Run(1.5);
    EXPECT_FALSE(loop.IsActive());
    const float stopped = x;
    Run(1.0);
    EXPECT_FLOAT_EQ(x, stopped);

    float y = 0.0f;
    std::vector<int> seen;
    Tween t;
    t = FloatTo(y, 1.0f, 1.0f).SetLoops(3).OnStepComplete([&] {
        seen.push_back(1);
        // Replaces the callback while it is running. The first pass records 1 and the remaining
        // two run the new one.
        t.OnStepComplete([&] { seen.push_back(2); });
    });
    Run(3.0);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsTween) {
    LogCapture capture;
    float a = 0.0f;
    float b = 0.0f;
    Tween bad = FloatTo(a, 1.0f, 0.5f).OnUpdate([&] {
        // The value grows by 1/32 a frame: 0.25 at the eighth does not throw, 0.28125 at the ninth
        // does, hence the bound of 0.3 below.
        if (a > 0.25f) throw std::runtime_error("broken label");
    });
    Tween good = FloatTo(b, 1.0f, 1.0f);
    Run(1.0);
    EXPECT_TRUE(capture.Contains("broken label", LogLevel::Error));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_LT(a, 0.3f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, ValueKinds) {
    int coins = 0;
    glm::vec3 v(0.0f);
    glm::quat q(1, 0, 0, 0);
    glm::vec4 colour(1.0f, 0.5f, 0.0f, 1.0f);
    glm::vec4 faded(1.0f, 1.0f, 1.0f, 1.0f);
    float level = -1.0f;
    Tweens()
        .To<int>([&] { return coins; }, [&](const int& c) { coins = c; }, 100, 1.0f)
        .SetEase(Ease::Linear);
    Tweens()
        .To<glm::vec3>([&] { return v; }, [&](const glm::vec3& x) { v = x; },
                       glm::vec3(2.0f, 4.0f, 8.0f), 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    Tweens()
        .To<glm::quat>([&] { return q; }, [&](const glm::quat& x) { q = x; },
                       glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f)
        .SetEase(Ease::Linear);
    Tweens()
        .Color([&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
               glm::vec4(0.0f, 0.5f, 1.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // Beyond the drawable range on purpose: the text is gone half-way.
    Tweens()
        .Fade([&] { return faded; }, [&](const glm::vec4& c) { faded = c; }, -1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens().Float(8.0f, 0.0f, 1.0f, [&](float f) { level = std::ceil(f); }).SetEase(Ease::Linear);
    // Halves of these numbers are exact in float, which allows plain equality for the vectors.
    // Fade touches only the alpha, which is 0 half-way from 1 to -1; the other channels keep their
    // 1.
    Run(0.5);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(v, glm::vec3(1.0f, 2.0f, 4.0f));
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 1e-3f);
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(faded, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(level, 4.0f);
    Run(0.5);
    EXPECT_EQ(coins, 100);
    EXPECT_FLOAT_EQ(faded.w, -1.0f);
    EXPECT_FLOAT_EQ(level, 0.0f);
}

TEST_F(TweenTest, TextRevealsFromTheLeftWithOptionalScrambling) {
    std::string plain = "abcd";
    std::string coins = "120";
    std::vector<std::string> seen;
    Tweens()
        .Text([&] { return plain; }, [&](const std::string& s) { plain = s; }, "wxyz", 1.0f)
        .SetEase(Ease::Linear);
    Tweens()
        .Text([&] { return coins; },
              [&](const std::string& s) {
                  coins = s;
                  seen.push_back(s);
              },
              "1500", 1.0f, ScrambleMode::Numerals)
        .SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(plain, "wxcd");
    Run(0.5);
    EXPECT_EQ(plain, "wxyz");
    EXPECT_EQ(coins, "1500");
    // The text goes from three digits to four, so either length may appear on the way, but
    // scrambling with Numerals must not let in anything except digits.
    for (const std::string& s : seen) {
        EXPECT_GE(s.size(), 3u);
        EXPECT_LE(s.size(), 4u);
        EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
    }
    // Not all frames show the same digits.
    EXPECT_GT(std::set<std::string>(seen.begin(), seen.end()).size(), 10u);
}

TEST(TweenHandle, OutlivesItsWorldAndStaysInert) {
    Tween kept;
    int callbacks = 0;
    {
        World world;
        // Declared after world and so destroyed before it. While the world is torn down it must
        // therefore not call the getter or setter again.
        float x = 0.0f;
        kept = world.Tweens()
                   .To<float>([&x] { return x; }, [&x](const float& v) { x = v; }, 1.0f, 1.0f)
                   .OnKill([&] { ++callbacks; })
                   .OnComplete([&] { ++callbacks; });
        world.Step(0.1);
    }
    // Only the handle is left, and the calls on it must do nothing, down to accepting a new
    // callback that never runs. OnKill must also have stayed silent when the world went away.
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
    kept.Complete();
    kept.Goto(0.5f, true);
    kept.SetEase(Ease::OutBack).OnComplete([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0);
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace Engine
