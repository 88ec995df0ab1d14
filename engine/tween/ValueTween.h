/*
 * Animates a value from what a getter returns at the start to a target, writing each step through
 * a setter. Startup fixes both ends, then Apply blends them by the eased progress and hands the
 * result on. The arithmetic sits in ValueTraits, so ints can round and rotations can slerp while
 * other types use their plain operators.
 */
#pragma once

#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

// How each animated type moves between two values; eased progress may leave [0, 1].
template <class T>
struct ValueTraits {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Increment(const T& v, const T& start, const T& end, int loop) {
        return v + (end - start) * static_cast<float>(loop);
    }
};

template <>
struct ValueTraits<int> {
    // Goes through double so the difference of two large ints cannot overflow, and rounds to the
    // nearest: 0 to 10 at t = 0.26 gives 3, not 2.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Increment(int v, int start, int end, int loop) { return v + (end - start) * loop; }
};

template <>
struct ValueTraits<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        return glm::slerp(a, b, t);
    }
    // Relative rotations turn on from the start rotation.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    // Rotations don't accumulate over incremental loops: each pass runs from the same start again.
    static glm::quat Increment(const glm::quat& v, const glm::quat&, const glm::quat&, int) {
        return v;
    }
};

// A value read through a getter when the tween starts and written through a setter.
template <class T>
class ValueTween final : public Tweener {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Dropping the functions also frees whatever they captured.
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        Tweener::Release();
    }

protected:
    void Startup() override {
        start_ = getter_ ? getter_() : end_;
        // Until here end_ holds an offset: start 5 and offset 3 make it 8. A second run would add
        // the start again.
        if (relative) end_ = ValueTraits<T>::Add(start_, end_);
    }
    void Apply(int loop, float eased) override {
        T value = ValueTraits<T>::Lerp(start_, end_, eased);
        // Each finished pass adds the whole distance: from 0 to 10, halfway through loop 2, the
        // value is 5 + 20 = 25.
        if (loopType == LoopType::Incremental && loop > 0)
            value = ValueTraits<T>::Increment(value, start_, end_, loop);
        if (setter_) setter_(value);
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

}  // namespace Engine::detail
