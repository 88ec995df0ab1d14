/*
 * Checks the easing curves by value: a table of known points, the two ends of each curve, and the
 * effect of the optional shape arguments. EaseValue takes a curve and a progress from 0 to 1 and
 * keeps no state that these tests depend on.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace Engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// The expected values are rounded to about seven decimals, so they are compared with a tolerance.
TEST_P(EaseValues, MatchKnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// The points can be worked out by hand. InQuad at 0.5 is 0.5 * 0.5 = 0.25 and OutQuad its mirror,
// 1 - 0.25 = 0.75. InOutBounce at 0.25 is half of InBounce at 0.5: 0.234375 / 2 = 0.1171875. Back
// and Elastic leave the range 0 to 1 on purpose.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InCirc, 0.5f, 0.1339746f},
        EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InOutElastic, 0.5f, 0.5f},
        EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so its values must be consecutive, with Linear first and
    // InOutBounce last; a curve placed outside that range would not be checked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        // Strict enough to matter for InExpo: its bare formula gives 2^-10, about 0.001, at 0.
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
    }
}

TEST(Ease, ShapeParametersChangeBackAndElastic) {
    // Without overshoot OutBack is OutCubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    // The third argument is the overshoot for Back and the amplitude for Elastic; left out, it
    // takes the default.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3.0f), EaseValue(Ease::OutBack, 0.7f));
    // A larger amplitude swings further; a shorter period swings more often.
    EXPECT_GT(std::abs(EaseValue(Ease::OutElastic, 0.1f, 2.0f) - 1.0f),
              std::abs(EaseValue(Ease::OutElastic, 0.1f) - 1.0f));
    // kEaseDefault keeps the usual amplitude, so the period is all that differs.
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.5f, kEaseDefault, 0.1f),
              EaseValue(Ease::OutElastic, 0.5f));
}

}  // namespace
}  // namespace Engine
