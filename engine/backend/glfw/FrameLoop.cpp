/*
 * Ties a window, a world and a GL renderer into one frame. RunFrame steps the world, whose render
 * hook calls back into Render to build and draw the frame, and the swap then presents it. The hook
 * and the window's attachment last from constructor to destructor, so the window, world and
 * library must outlive the loop.
 */
#include "engine/backend/glfw/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/World.h"
#include "engine/render/ImageWrite.h"

namespace Engine {

FrameLoop::FrameLoop(GlfwWindow& window, World& world, const RenderLibrary& library,
                     BuildFrame build, const Font* font)
    : window_(window),
      world_(world),
      library_(library),
      build_(std::move(build)),
      renderer_(std::make_unique<GlRenderer>(window.IsEsContext())) {
    renderer_->SetFont(font);
    window_.Attach(world_);
    world_.SetRenderHook([this] {
        if (drawing_) Render();
    });
}

FrameLoop::~FrameLoop() {
    // The hook captured this, so it must go before the members it uses.
    world_.SetRenderHook({});
    window_.Detach();
}

bool FrameLoop::RendererOk() const {
    return renderer_->Ok();
}
int FrameLoop::LastDrawCalls() const {
    return renderer_->LastDrawCalls();
}
int FrameLoop::Samples() const {
    return renderer_->Samples();
}

namespace {
using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

void FrameLoop::Render() {
    Clock::time_point start = Clock::now();
    frame_.Clear();
    if (build_) build_(frame_);
    timings_.build = SecondsSince(start);
    start = Clock::now();
    glm::ivec2 fb = window_.FramebufferSize();
    renderer_->Draw(frame_, library_, window_.GameViewport(), fb.x, fb.y);
    timings_.submit = SecondsSince(start);
}

void FrameLoop::RunFrame(double frameTime) {
    window_.PollEvents();
    // Cleared before the step because Render fills build and submit inside it; with drawing off
    // both stay 0.
    timings_ = {};
    Clock::time_point start = Clock::now();
    world_.Step(frameTime);
    timings_.step = SecondsSince(start);
    start = Clock::now();
    window_.SwapBuffers();
    timings_.present = SecondsSince(start);
}

void FrameLoop::Run(double displayHz) {
    // 60 Hz gives about 16.7 ms; zero or less gives no period and so no sleep.
    const double period = displayHz > 0.0 ? 1.0 / displayHz : 0.0;
    double last = window_.Now();
    while (!window_.ShouldClose()) {
        const double now = window_.Now();
        RunFrame(now - last);
        last = now;
        // With vsync the swap has already waited out the period and nothing is left to sleep.
        const double left = period - (window_.Now() - now);
        if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

bool FrameLoop::Screenshot(const std::filesystem::path& file) {
    // Draws directly, even with drawing off, and reads the pixels back with no swap in between.
    Render();
    glm::ivec2 fb = window_.FramebufferSize();
    return WritePng(file, fb.x, fb.y, renderer_->ReadPixels(fb.x, fb.y), true);
}

}  // namespace Engine
