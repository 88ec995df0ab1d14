#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

// A world stepped in frames of 1/64 s, a time step that adds up exactly.
class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void Run(double seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) world.Step(kFrame);
    }
    TweenManager& Tweens() { return world.Tweens(); }
    // A float tween of `value` from its current value to `to`, linear.
    Tween FloatTo(float& value, float to, float duration, const Object* owner = nullptr) {
        return Tweens()
            .To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to,
                       duration, owner)
            .SetEase(Ease::Linear);
    }

    World world;
};

}  // namespace Engine
