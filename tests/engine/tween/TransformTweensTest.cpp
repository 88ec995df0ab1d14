/*
 * Checks the tweens that drive a Transform, and the curve that paths are sampled from, against
 * positions and directions worked out by hand. Most tests make objects in the fixture's world,
 * start linear tweens on them and read the transforms back at quarter or half times. Where a shape
 * matters more than the clock, as with punches and sampled jumps, Goto places the tween at chosen
 * times instead. The last test uses PathCurve directly, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TransformTweens.h"

namespace Engine {
namespace {

// Compares the components one by one, so a failure names the axis that is off. The default
// tolerance leaves room for float rounding in rotations and curves.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class TransformTweens : public TweenTest {
protected:
    Transform& Make(const char* name, GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent).GetTransform();
    }
};

TEST_F(TransformTweens, MoveAndScaleInWorldOrLocalSpace) {
    Transform& parent = Make("parent");
    parent.SetPosition(glm::vec3(10, 0, 0));
    Transform& a = Make("a", &parent.GetGameObject());
    Transform& b = Make("b", &parent.GetGameObject());
    // The parent stands at x = 10, so a starts there in world space and is at 15 half-way to 20,
    // while b goes from local 0 to 4 and is at 2.
    DoMove(a, glm::vec3(20, 0, 0), 1.0f).SetEase(Ease::Linear);
    DoLocalMove(b, glm::vec3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
    DoScale(a, glm::vec3(3, 1, 1), 1.0f).SetEase(Ease::Linear);
    DoScale(b, 0.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    ExpectNear(a.Position(), glm::vec3(15, 0, 0));
    ExpectNear(b.LocalPosition(), glm::vec3(2, 0, 0));
    ExpectNear(a.LocalScale(), glm::vec3(2, 1, 1));
    ExpectNear(b.LocalScale(), glm::vec3(0.5f));
}

TEST_F(TransformTweens, RotateModes) {
    Transform& fast = Make("fast");
    Transform& beyond = Make("beyond");
    Transform& full = Make("full turn, fast");
    Transform& spinner = Make("spinner");
    DoRotate(fast, glm::vec3(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    DoRotate(beyond, glm::vec3(0, 360, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // In the default mode only the final orientation counts. 360 degrees is the same orientation
    // as 0, so this one must stay still, while beyond makes the whole turn and has done 90 degrees
    // after 0.25 s.
    DoRotate(full, glm::vec3(0, 360, 0), 1.0f).SetEase(Ease::Linear);
    // The spinner of the loading screens: a full turn around its own z axis, forever.
    DoLocalRotate(spinner, glm::vec3(0, 0, -360), 1.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Run(0.25);
    ExpectNear(beyond.Forward(), glm::vec3(1, 0, 0));
    ExpectNear(spinner.Right(), glm::vec3(0, -1, 0));
    Run(0.25);
    ExpectNear(fast.Forward(), glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(beyond.Forward(), glm::vec3(0, 0, -1));
    ExpectNear(full.Forward(), glm::vec3(0, 0, 1));
    ExpectNear(spinner.Right(), glm::vec3(-1, 0, 0));
    Run(0.75);
    ExpectNear(spinner.Right(), glm::vec3(0, -1, 0));
}

TEST_F(TransformTweens, LookAtTurnsTowardsThePoint) {
    Transform& free = Make("free");
    Transform& upright = Make("upright");
    DoLookAt(free, glm::vec3(10, 10, 0), 1.0f).SetEase(Ease::Linear);
    // Limited to the y axis, the turn ignores the height of the point: it ends facing +x and is 45
    // degrees round at half time.
    DoLookAt(upright, glm::vec3(10, 10, 0), 1.0f, AxisConstraint::Y).SetEase(Ease::Linear);
    Run(0.5);
    ExpectNear(upright.Forward(), glm::normalize(glm::vec3(1, 0, 1)));
    Run(0.5);
    ExpectNear(free.Forward(), glm::normalize(glm::vec3(1, 1, 0)));
    ExpectNear(upright.Forward(), glm::vec3(1, 0, 0));
}

TEST_F(TransformTweens, PunchSwingsBackAndForthAndEndsWhereItStarted) {
    Transform& t = Make("icon");
    // 5 swings (vibrato 10 over 0.5 s), each longer than the last: they end at 1, 3, 6, 10
    // and 15 fifteenths of the time.
    Tween punch = DoPunchScale(t, glm::vec3(0.3f), 0.5f, 10, 1.0f).SetEase(Ease::Linear);
    const float fifteenth = 0.5f / 15.0f;
    // The first three swings end at +0.3, -0.225 and +0.15, losing a quarter of the strength each
    // time. 2 fifteenths is the middle of the second swing: (1.3 + 0.775) / 2 = 1.0375.
    punch.Goto(1 * fifteenth);
    ExpectNear(t.LocalScale(), glm::vec3(1.3f));
    punch.Goto(3 * fifteenth);
    ExpectNear(t.LocalScale(), glm::vec3(0.775f));
    punch.Goto(6 * fifteenth);
    ExpectNear(t.LocalScale(), glm::vec3(1.15f));
    punch.Goto(2 * fifteenth);
    ExpectNear(t.LocalScale(), glm::vec3(1.0375f));
    punch.Play();
    Run(0.5);
    ExpectNear(t.LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(punch.IsActive());

    // No elasticity: it never swings past the start.
    Transform& p = Make("button");
    p.SetLocalPosition(glm::vec3(5, 0, 0));
    DoPunchPosition(p, glm::vec3(0, 1, 0), 1.0f, 10, 0.0f).SetEase(Ease::Linear);
    float lowest = 1.0f;
    // Stepped frame by frame, since a dip below the start in mid-punch would be gone again by the
    // end.
    for (int i = 0; i < 64; ++i) {
        world.Step(kFrame);
        lowest = std::min(lowest, p.LocalPosition().y);
    }
    EXPECT_GE(lowest, 0.0f);
    ExpectNear(p.LocalPosition(), glm::vec3(5, 0, 0));

    // The button wiggle: 10 degrees around z with vibrato 1, one swing out and one back.
    Transform& r = Make("wiggle");
    Tween wiggle = DoPunchRotation(r, glm::vec3(0, 0, 10), 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    // The two swings take one and two thirds of the second, so the first ends here at the full 10
    // degrees.
    wiggle.Goto(1.0f / 3.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(r.LocalRotation())), 10.0f, 1e-3f);
    wiggle.Goto(1.0f);
    EXPECT_NEAR(glm::angle(r.LocalRotation()), 0.0f, 2e-3f);
}

TEST_F(TransformTweens, JumpArcsAndLands) {
    Transform& once = Make("once");
    Transform& twice = Make("twice");
    DoJump(once, glm::vec3(10, 0, 0), 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    DoJump(twice, glm::vec3(10, 0, 0), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    // An arc is a parabola of height 2, so a quarter of the way along it is at 4 * 2 * 0.25 * 0.75
    // = 1.5. The double jump fits one arc into each half second: at its top now, on the ground at
    // 0.5 s.
    Run(0.25);
    ExpectNear(once.Position(), glm::vec3(2.5f, 1.5f, 0));
    ExpectNear(twice.Position(), glm::vec3(2.5f, 2.0f, 0));
    Run(0.25);
    ExpectNear(once.Position(), glm::vec3(5, 2, 0));
    ExpectNear(twice.Position(), glm::vec3(5, 0, 0));
    Run(0.5);
    ExpectNear(once.Position(), glm::vec3(10, 0, 0));
}

TEST_F(TransformTweens, AJumpCanBeSampledWithGoto) {
    // The rocket arc: sample 20 points of a jump without letting it play.
    Transform& probe = Make("probe");
    const glm::vec3 from(0, 0, 8);
    const glm::vec3 to(0, 0, 0);
    probe.SetPosition(from);
    const float time = 2.0f;
    Tween jump = DoJump(probe, to, 3.0f, 1, time).SetEase(Ease::Linear);
    std::vector<glm::vec3> samples;
    // The last sample is at 19/20 of the time, because reaching the end would complete the jump
    // and end it. Goto leaves the tween paused, so the second of play below moves nothing.
    for (int i = 0; i < 20; ++i) {
        jump.Goto(time * static_cast<float>(i) / 20.0f);
        samples.push_back(probe.Position());
    }
    ASSERT_EQ(samples.size(), 20u);
    ExpectNear(samples.front(), from);
    ExpectNear(samples[10], glm::vec3(0, 3, 4), 1e-3f);
    Run(1.0);
    ExpectNear(probe.Position(), samples.back());
    EXPECT_TRUE(jump.IsActive());
}

TEST_F(TransformTweens, PathFacesAlongTheWay) {
    Transform& t = Make("rocket");
    PathOptions options;
    options.type = PathType::Linear;
    options.lookAhead = 0.1f;
    // The path begins at the transform's own position, giving two legs of 10 units. At 0.25 and
    // 0.75 s the rocket is in the middle of a leg, away from the corner where looking ahead would
    // turn it early.
    DoPath(t, {glm::vec3(10, 0, 0), glm::vec3(10, 0, 10)}, 1.0f, options).SetEase(Ease::Linear);
    Run(0.25);
    ExpectNear(t.Position(), glm::vec3(5, 0, 0));
    ExpectNear(t.Forward(), glm::vec3(1, 0, 0));
    Run(0.5);
    ExpectNear(t.Position(), glm::vec3(10, 0, 5));
    ExpectNear(t.Forward(), glm::vec3(0, 0, 1));
    Run(0.25);
    ExpectNear(t.Position(), glm::vec3(10, 0, 10));
    ExpectNear(t.Forward(), glm::vec3(0, 0, 1));

    // Top-down paths turn only around the up axis.
    Transform& flat = Make("flat");
    Transform& steep = Make("steep");
    PathOptions topDown = options;
    topDown.mode = PathMode::TopDown2D;
    DoPath(flat, {glm::vec3(10, 10, 0)}, 1.0f, topDown).SetEase(Ease::Linear);
    DoPath(steep, {glm::vec3(10, 10, 0)}, 1.0f, options).SetEase(Ease::Linear);
    Run(0.5);
    ExpectNear(flat.Forward(), glm::vec3(1, 0, 0));
    ExpectNear(steep.Forward(), glm::normalize(glm::vec3(1, 1, 0)));
}

TEST_F(TransformTweens, CatmullRomPathRunsThroughItsPointsAtConstantSpeed) {
    Transform& t = Make("rocket");
    std::vector<glm::vec3> seen;
    Tween path = DoPath(t, {glm::vec3(5, 0, 5), glm::vec3(10, 0, 0)}, 1.0f)
                     .SetEase(Ease::Linear)
                     .OnUpdate([&] { seen.push_back(t.Position()); });
    Run(1.0);
    ASSERT_EQ(seen.size(), 64u);
    // The first update is already one frame in, so index 31 is the position after 32 of the 64
    // frames.
    ExpectNear(seen[31], glm::vec3(5, 0, 5), 0.05f);  // half-way, by symmetry
    ExpectNear(seen.back(), glm::vec3(10, 0, 0));
    float shortest = 1e9f;
    float longest = 0.0f;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const float step = glm::distance(seen[i - 1], seen[i]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // Equal times must give nearly equal steps, also where the curve bends.
    EXPECT_LT(longest / shortest, 1.1f);
    // A curve, not the two straight lines.
    EXPECT_GT(glm::distance(seen[15], glm::vec3(2.5f, 0, 2.5f)), 0.1f);
}

TEST(PathCurve, EndsLengthAndDegenerateInput) {
    PathCurve line({glm::vec3(0), glm::vec3(0), glm::vec3(10, 0, 0), glm::vec3(10, 0, 10)},
                   PathType::Linear, 4);
    EXPECT_EQ(line.PointCount(), 3u);  // the repeated point is dropped
    EXPECT_FLOAT_EQ(line.Length(), 20.0f);
    ExpectNear(line.PointAt(-1.0f), glm::vec3(0));
    // The length is 20, so 0.75 lies 15 units along, 5 into the second leg. Positions below 0 or
    // above 1 give the end points.
    ExpectNear(line.PointAt(0.75f), glm::vec3(10, 0, 5));
    ExpectNear(line.PointAt(2.0f), glm::vec3(10, 0, 10));

    PathCurve curve({glm::vec3(0), glm::vec3(5, 0, 5), glm::vec3(10, 0, 0)}, PathType::CatmullRom,
                    10);
    EXPECT_GT(curve.Length(), 2.0f * glm::length(glm::vec3(5, 0, 5)));

    // A single point comes back as itself and an empty list gives the origin, so neither needs a
    // special case in the caller.
    ExpectNear(PathCurve({glm::vec3(1, 2, 3)}, PathType::CatmullRom, 10).PointAt(0.5f),
               glm::vec3(1, 2, 3));
    ExpectNear(PathCurve({}, PathType::Linear, 0).PointAt(0.5f), glm::vec3(0));
}

}  // namespace
}  // namespace Engine
