/*
 * Checks how a sequence lays tweens, intervals and callbacks out on one timeline and plays them
 * back. A typical test builds a chain from the X, FloatTo and Note helpers, steps the world with
 * Run, then compares the target floats and the log of notes with positions worked out by hand.
 * Loops, early endings, nesting, jumps and refused calls follow the same pattern. The helper
 * tweens are linear and a frame is 1/64 s, so times such as 0.25 fall exactly on a frame and give
 * simple fractions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

class SequenceTest : public TweenTest {
protected:
    // FloatTo keeps references to these floats, so a test can change one between frames and a
    // tween that has not started yet begins from the new value.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::vector<std::string> log;

    Tween X(float to, float duration) { return FloatTo(x, to, duration); }
    // The returned callback owns its text but points back to the fixture. It pushes a copy on each
    // run, so a callback passed twice shows up twice in the log.
    auto Note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheTweens) {
    Sequence s = Tweens()
                     .CreateSequence()
                     .Append(X(1.0f, 1.0f))
                     .Join(FloatTo(y, 1.0f, 0.5f))
                     .AppendInterval(0.5f)
                     .Append(X(3.0f, 1.0f))
                     .Insert(0.25f, FloatTo(z, 1.0f, 0.5f));
    // Join starts y together with the x tween before it, at 0, and Insert puts z at the absolute
    // time 0.25. The appended parts fill 0 to 1, 1 to 1.5 and 1.5 to 2.5, so the other two add
    // nothing to the length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    Run(0.75);  // inside the interval
    EXPECT_FLOAT_EQ(x, 1.0f);
    Run(0.75);
    EXPECT_FLOAT_EQ(x, 2.0f);  // the second x tween started from where the first ended
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, AJoinedTweenWithADelayStartsLate) {
    // The victory coins: fly for 0.8 s, fading out over the last 0.1 s.
    Tweens().CreateSequence().Append(X(8.0f, 0.8f)).Join(FloatTo(y, 1.0f, 0.1f).SetDelay(0.7f));
    Run(0.6875);
    y = 0.5f;  // read when the fade starts, not before
    // At 0.75 s the move is at 8 * 0.75 / 0.8 = 7.5. The fade is half done, from 0.5 to 1, which
    // gives 0.75; a start value read when the sequence was built would give 0.5.
    Run(0.0625);
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    Run(0.25);
    EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, PrependsMoveEverythingLater) {
    // Each prepend shifts what is already there, so the last one called comes first: the callback
    // and the y tween at 0, the interval at 0.25, the x tween at 0.75.
    Sequence s = Tweens()
                     .CreateSequence()
                     .Append(X(1.0f, 1.0f))
                     .PrependInterval(0.5f)
                     .Prepend(FloatTo(y, 1.0f, 0.25f))
                     .PrependCallback(Note("first"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Run(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderAtTheirTimes) {
    std::vector<float> when;
    Sequence s = Tweens().CreateSequence();
    s.AppendCallback(Note("start"))
        .Append(X(1.0f, 0.5f).OnComplete(Note("x done")))
        .AppendCallback(Note("after x"))
        .AppendInterval(0.25f)
        .InsertCallback(0.1f,
                        [&] {
                            log.push_back("at 0.1");
                            when.push_back(s.Elapsed());
                        })
        .AppendCallback(Note("end"))
        .OnComplete(Note("sequence done"))
        .OnKill(Note("killed"));
    // 0.1 s is 6.4 frames and Run rounds to 6, so the clock stands at 0.09375 and the inserted
    // callback is still ahead. The seventh frame passes it.
    Run(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Run(0.0625);
    EXPECT_EQ(log.size(), 2u);
    ASSERT_EQ(when.size(), 1u);
    EXPECT_GE(when[0], 0.1f);
    EXPECT_LT(when[0], 0.1f + static_cast<float>(kFrame));
    Run(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at 0.1", "x done", "after x", "end",
                                             "sequence done", "killed"}));
}

TEST_F(SequenceTest, EachTweenTakesItsStartValueWhenReached) {
    // The warriors' death: grow a little, shrink to nothing, then go back to the pool.
    auto& go = world.CreateGameObject("warrior");
    Transform& t = go.GetTransform();
    int despawns = 0;
    Tweens()
        .CreateSequence()
        .Append(DoScale(t, 1.2f, 0.25f).SetEase(Ease::Linear))
        .Append(DoScale(t, 0.0f, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { ++despawns; });
    Run(0.125);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.1f);
    // At 0.375 s the shrink is half done. It began at the 1.2 left by the first tween, so 1.2 *
    // 0.5 = 0.6; starting from the original 1 would give 0.5.
    Run(0.25);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.6f);
    Run(0.5);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.0f);
    EXPECT_EQ(despawns, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayTweensAndCallbacks) {
    int inner = 0;
    int steps = 0;
    int completes = 0;
    Sequence s = Tweens()
                     .CreateSequence()
                     .AppendInterval(0.5f)
                     .Append(X(1.0f, 1.0f))
                     .AppendCallback([&] { ++inner; })
                     .SetLoops(3)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    Run(1.75);  // a quarter into the second pass, still in its interval
    // The new pass has put x back to its start value, although the x tween is not reached again
    // until 0.5 s into the pass.
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(steps, 1);
    Run(0.5);
    EXPECT_FLOAT_EQ(x, 0.25f);
    Run(3.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s.CompletedLoops(), 3);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Tweens()
        .CreateSequence()
        .Append(X(1.0f, 1.0f))
        .Append(FloatTo(y, 1.0f, 1.0f))
        .InsertCallback(1.5f, Note("middle"))
        .SetLoops(2, LoopType::Yoyo);
    Run(1.5);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(log.size(), 1u);
    Run(1.0);  // 0.5 s into the way back, passing the callback again
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(log.size(), 2u);
    // 3.25 s of play is 1.25 s into the way back, so the timeline stands at 2 - 1.25 = 0.75: y is
    // fully undone and x is on its way down.
    Run(0.75);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(SequenceTest, EndlessSequenceStopsAtTheEndOfThePassWhenAsked) {
    // The tutorial hand: fade in, move, fade out, forever, until asked to stop.
    float alpha = 0.0f;
    Sequence hand = Tweens()
                        .CreateSequence()
                        .Append(FloatTo(alpha, 1.0f, 0.25f))
                        .Append(X(1.0f, 0.5f))
                        .Append(FloatTo(alpha, 0.0f, 0.25f))
                        .SetLoops(-1);
    Run(2.5);
    EXPECT_FLOAT_EQ(x, 0.5f);  // the third pass, half-way into the move
    // Attached while the third pass is running, this ends the sequence at the pass boundary, at
    // 3.0 s. It captures the handle by reference, so hand must stay in scope until then.
    hand.OnStepComplete([&] {
        hand.Kill();
        alpha = 0.0f;
    });
    Run(0.25);
    EXPECT_TRUE(hand.IsActive());
    Run(0.25);
    EXPECT_FALSE(hand.IsActive());
    Run(1.0);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);  // the pass ran to its end; the next one never began
}

TEST_F(SequenceTest, KillWithCompleteJumpsToTheEndAndRunsEachCallbackOnce) {
    Sequence s = Tweens()
                     .CreateSequence()
                     .AppendCallback(Note("start"))
                     .Append(X(1.0f, 1.0f).OnComplete(Note("x done")))
                     .AppendCallback(Note("middle"))
                     .Append(FloatTo(y, 2.0f, 1.0f).OnComplete(Note("y done")))
                     .AppendCallback(Note("end"))
                     .OnComplete(Note("done"))
                     .OnKill(Note("killed"));
    Run(0.5);
    // Completing passes over the rest of the timeline in order, so even the y tween, which had not
    // begun, reaches its end value and runs its callback.
    s.Kill(true);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    s.Kill(true);
    Run(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "x done", "middle", "y done", "end", "done",
                                             "killed"}));
}

TEST_F(SequenceTest, KillLeavesValuesAndCompleteWithoutCallbacksRunsNone) {
    Sequence a = Tweens().CreateSequence().Append(X(1.0f, 1.0f)).OnComplete(Note("a done"));
    Sequence b = Tweens()
                     .CreateSequence()
                     .Append(FloatTo(y, 1.0f, 1.0f).OnComplete(Note("y done")))
                     .AppendCallback(Note("b end"))
                     .OnComplete(Note("b done"));
    Run(0.5);
    // Kill stops a where it is. Complete(false) carries b to its end values but silences the
    // nested tween's callback and the timeline callback as well as the sequence's own.
    a.Kill();
    b.Complete(false);
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, DestroyedTargetEndsTheWholeSequenceQuietly) {
    auto& go = world.CreateGameObject("bomb");
    Sequence s = Tweens()
                     .CreateSequence()
                     .Append(X(1.0f, 0.5f))
                     .Append(DoMove(go.GetTransform(), glm::vec3(0, -5, 0), 1.0f))
                     .Append(FloatTo(y, 1.0f, 0.5f))
                     .AppendCallback(Note("boom"))
                     .OnComplete(Note("done"))
                     .OnKill(Note("killed"));
    Run(0.25);
    // The first tween still finishes after this. The sequence ends at the step whose target is
    // gone, so y never moves and not even OnKill runs.
    world.DestroyImmediate(go);
    Run(3.0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, NestedSequencesAndRealTime) {
    Sequence inner = Tweens().CreateSequence().AppendInterval(0.25f).Append(FloatTo(y, 1.0f, 0.5f));
    // The inner sequence becomes one item of 0.25 + 0.5 = 0.75 s on the clock of outer. Only outer
    // asks for real time, yet both advance while the time scale is 0.
    Sequence outer = Tweens()
                         .CreateSequence()
                         .Append(X(1.0f, 0.5f))
                         .Append(inner)
                         .AppendCallback(Note("end"))
                         .SetUpdate(true);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.25f);
    world.GetTime().SetTimeScale(0.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Run(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, GotoRunsCallbacksOnlyMovingForward) {
    Sequence s = Tweens()
                     .CreateSequence()
                     .Append(X(1.0f, 1.0f))
                     .InsertCallback(0.5f, Note("half"))
                     .Append(FloatTo(y, 1.0f, 1.0f));
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    s.Goto(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(log.size(), 1u);
    // Goto left the sequence paused at 0.25. Playing on takes it to 0.75, past the callback a
    // second time.
    s.Play();
    Run(0.5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, WrongUseIsRefusedWithAMessage) {
    LogCapture capture;
    Tween started = X(1.0f, 1.0f);
    Run(0.25);
    Sequence s = Tweens().CreateSequence();
    // Refused because the tween has already run for 0.25 s. It stays with the manager, which is
    // why x still reaches 1 below.
    s.Append(started);
    s.Append(s);
    Tween endless = FloatTo(y, 1.0f, 0.5f).SetLoops(-1);
    s.Append(endless);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);  // the endless tween plays once
    EXPECT_TRUE(capture.Contains("has started", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("to itself", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("endless", LogLevel::Error));
    Run(0.25);
    s.Append(FloatTo(z, 1.0f, 1.0f));
    EXPECT_TRUE(capture.Contains("sequence that has started", LogLevel::Error));
    Run(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);  // still run by the manager
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnceEvenWhenEndless) {
    int completes = 0;
    // A pass without length uses up no time, so an endless loop could never move on. The sequence
    // must complete instead and leave nothing active.
    Tweens().CreateSequence().SetLoops(-1).OnComplete([&] { ++completes; });
    Run(0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace Engine
