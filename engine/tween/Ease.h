#pragma once

#include <limits>

namespace Engine {

// The easing curves of a tween: progress in [0, 1] in, eased progress out (Back and Elastic
// leave [0, 1] on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Stands for "the curve's usual value" in the shape parameters below.
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();

// overshoot: how far Back overshoots (1.70158 by default) or Elastic's amplitude (1, never
// less); period: Elastic's period (0.3, or 0.45 for InOutElastic).
float EaseValue(Ease ease, float t, float overshoot = kEaseDefault, float period = kEaseDefault);

}  // namespace Engine
