// Running tweens must not allocate: this program counts every allocation through a replaced
// global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
// A plain counter, exact as long as allocations come from one thread at a time.
long allocations = 0;

// Counts the request before trying it. malloc(0) may return null, but operator new has to give a
// real pointer even for size 0, so one byte is asked for instead.
void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Replacements must stand in the global namespace; they then serve the whole program, the engine
// and the test library included.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Cannot share Allocate, which throws: this form reports failure by returning null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
// All the delete forms go to free because the new forms above take their memory from malloc; the
// pair must stay matched. The sized forms can ignore the size, which free does not need.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace Engine {
namespace {

TEST_F(TweenTest, RunningTweensDoNotAllocate) {
    float f = 0.0f;
    int n = 0;
    glm::vec4 colour(1.0f);
    std::string text = "0";
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        Transform& t = world.CreateGameObject("t").GetTransform();
        DoMove(t, glm::vec3(1.0f), 10.0f).SetLoops(-1, LoopType::Yoyo);
        DoRotate(t, glm::vec3(0, 90, 0), 10.0f);
        DoPunchScale(t, glm::vec3(0.3f), 10.0f);
        DoJump(t, glm::vec3(5.0f), 1.0f, 3, 10.0f);
        DoPath(t, {glm::vec3(1), glm::vec3(2, 0, 1), glm::vec3(3)}, 10.0f, {.lookAhead = 0.1f});
        // One cycle lasts 1 + 1 = 2 s with the callback halfway, and repeats without end.
        Tweens()
            .CreateSequence()
            .Append(DoScale(t, 2.0f, 1.0f))
            .AppendCallback([&calls] { ++calls; })
            .Append(DoLookAt(t, glm::vec3(3), 1.0f))
            .SetLoops(-1);
    }
    Tweens().To<float>([&] { return f; }, [&](const float& v) { f = v; }, 1.0f, 10.0f);
    Tweens().To<int>([&] { return n; }, [&](const int& v) { n = v; }, 1000, 10.0f);
    Tweens().Fade([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 10.0f);
    // Six characters fit the small buffer inside std::string in the common standard libraries, so
    // copying the text needs no heap.
    Tweens().Text([&] { return text; }, [&](const std::string& s) { text = s; }, "123456", 10.0f,
                  ScrambleMode::Numerals);
    Tweens().DelayedCall(
        10.0f, [&calls] { ++calls; }, true);
    Run(0.25);  // every tween has started
    const long before = allocations;
    ASSERT_GT(before, 0);  // the counting operator new is the one in use
    // Sixty updates of 1/30 s make 2 s, a whole cycle of each sequence, so its callback, its
    // change of step and its restart are all measured. The 10 s tweens stay in mid-run, and the
    // delayed call is not reached, so the calls counted below come from the sequences.
    for (int i = 0; i < 60; ++i) Tweens().Update(1.0f / 30.0f, 1.0f / 30.0f);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace Engine
