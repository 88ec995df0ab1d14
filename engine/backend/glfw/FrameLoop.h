#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/RenderFrame.h"

namespace Engine {

class Font;
class GlRenderer;
class GlfwWindow;
class RenderLibrary;
class World;

// The windowed frame, written once: take the window's events, World::Step(frameTime) (whose
// render hook builds the frame and draws it), present. Run() loops it on the desktop; the web
// build calls RunFrame from the browser's animation-frame callback, which paces it.
class FrameLoop {
public:
    using BuildFrame = std::function<void(RenderFrame&)>;

    FrameLoop(GlfwWindow& window, World& world, const RenderLibrary& library, BuildFrame build,
              const Font* font);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    void RunFrame(double frameTime);
    // Until the window closes, with real frame times. A swap that does not wait for the display
    // (no vsync, as under a virtual display) would spin: the loop then sleeps to displayHz.
    void Run(double displayHz = 60.0);
    // Draws the current state again and writes what the window shows as a PNG.
    bool Screenshot(const std::filesystem::path& file);

    // Off: frames step the world without drawing (a screenshot run draws only its last).
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    bool RendererOk() const;
    int LastDrawCalls() const;
    // Samples per pixel of the window's framebuffer (1: no multisampling).
    int Samples() const;
    // Wall seconds the last frame spent in each part, for a stats report: the whole
    // World::Step (drawing included), filling the frame, issuing it to GL, and presenting
    // (where a software driver rasterises).
    struct Timings {
        double step = 0.0;
        double build = 0.0;
        double submit = 0.0;
        double present = 0.0;
    };
    const Timings& LastTimings() const { return timings_; }
    const RenderFrame& LastFrame() const { return frame_; }

private:
    void Render();

    GlfwWindow& window_;
    World& world_;
    const RenderLibrary& library_;
    BuildFrame build_;
    std::unique_ptr<GlRenderer> renderer_;
    RenderFrame frame_;
    bool drawing_ = true;
    Timings timings_;
};

}  // namespace Engine
