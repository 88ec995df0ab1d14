#include "app/game/ScreenshotRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <GLFW/glfw3.h>

#include "app/game/ScreenProbe.h"
#include "core/GameSession.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "game/art/GameSceneDrawer.h"
#include "game/levels/LevelController.h"

namespace App {
namespace {

// One frame's figures, kept so the report can tell a quiet board from a crowded one.
struct FrameSample {
    int warriors = 0;
    double simulation = 0.0;
    double build = 0.0;
    double submit = 0.0;
    double present = 0.0;
    int calls = 0;
    bool walked = false;  // the drawer walked the scenes in this frame
};

// Means over a share of the frames ordered by warrior count: the quietest or the busiest.
FrameSample MeanOf(std::vector<FrameSample> samples, bool busiest, double share) {
    std::sort(samples.begin(), samples.end(),
              [](const FrameSample& a, const FrameSample& b) { return a.warriors < b.warriors; });
    if (busiest) std::reverse(samples.begin(), samples.end());
    std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(samples.size() * share));
    n = std::min(n, samples.size());
    FrameSample m;
    double warriors = 0.0, calls = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        warriors += samples[i].warriors;
        calls += samples[i].calls;
        m.simulation += samples[i].simulation / static_cast<double>(n);
        m.build += samples[i].build / static_cast<double>(n);
        m.submit += samples[i].submit / static_cast<double>(n);
        m.present += samples[i].present / static_cast<double>(n);
    }
    if (n > 0) {
        m.warriors = static_cast<int>(warriors / static_cast<double>(n) + 0.5);
        m.calls = static_cast<int>(calls / static_cast<double>(n) + 0.5);
    }
    return m;
}

// Per-frame figures over a run: mean and max.
struct Figure {
    double sum = 0.0;
    double max = 0.0;
    int count = 0;
    void Add(double v) {
        sum += v;
        max = std::max(max, v);
        ++count;
    }
    double Mean() const { return count ? sum / count : 0.0; }
};

// A press, a drag over a few frames and (unless held) a release: the player's own gesture
// through Input, so a way is made or cut as a player does it.
class ScriptedGesture {
public:
    void Start(const App::Drag& d, int frames, bool release) {
        drag_ = d, frame_ = 0, frames_ = frames, release_ = release;
    }
    bool Started() const { return drag_.has_value(); }
    bool Done() const { return Started() && frame_ > frames_ + (release_ ? 1 : 0); }
    void Feed(Engine::Input& input) {
        if (!drag_ || Done()) return;
        float t = static_cast<float>(frame_) / static_cast<float>(frames_);
        glm::vec2 p = drag_->from + (drag_->to - drag_->from) * std::min(t, 1.0f);
        if (frame_ == 0)
            input.PushPointerDown(p);
        else if (frame_ <= frames_)
            input.PushPointerMove(p);
        else
            input.PushPointerUp(p);
        ++frame_;
    }

private:
    std::optional<App::Drag> drag_;
    int frame_ = 0;
    int frames_ = 1;
    bool release_ = true;
};

constexpr int kDragFrames = 8;
constexpr int kSwipeFrames = 12;
// A gesture held to the end of the run rests this long on its last point first, so what
// follows the finger has caught up in the picture.
constexpr int kHoldFrames = 6;

bool Playing(const Core::GameSession& session) {
    const auto* level = session.Level();
    return level && level->State().Value() == Enums::LevelState::Started;
}

// Input's screen pixels (bottom-left, inside the letterbox) to window coordinates (top-left),
// as a desktop pointer reports them.
glm::vec2 ToWindow(glm::vec2 screen, const Engine::GlfwWindow& window) {
    const Engine::Viewport vp = window.GameViewport();
    const glm::ivec2 fb = window.FramebufferSize();
    glm::ivec2 size(0);
    glfwGetWindowSize(window.Handle(), &size.x, &size.y);
    glm::vec2 pixel(static_cast<float>(vp.x) + screen.x,
                    static_cast<float>(fb.y) - (static_cast<float>(vp.y) + screen.y));
    return fb.x > 0 && fb.y > 0 && size.x > 0 ? pixel * glm::vec2(size) / glm::vec2(fb) : pixel;
}

// Written whole under another name first, so a reader never sees half of it.
bool WriteDragFile(const std::string& file, const Drag& drag, const Engine::GlfwWindow& window) {
    const glm::vec2 from = ToWindow(drag.from, window), to = ToWindow(drag.to, window);
    const std::string partial = file + ".part";
    {
        std::ofstream out(partial);
        out << static_cast<int>(std::lround(from.x)) << ' ' << static_cast<int>(std::lround(from.y))
            << ' ' << static_cast<int>(std::lround(to.x)) << ' '
            << static_cast<int>(std::lround(to.y)) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

}  // namespace

int RunScreenshot(const ScreenshotOptions& o, Core::GameSession& session, Engine::FrameLoop& loop,
                  Engine::GlfwWindow& window) {
    Engine::World& world = session.World();
    Game::Art::GameSceneDrawer* drawer = session.Drawer();
    int exitCode = 0;
    // Fixed frames of game time; only the last is drawn unless figures are asked for.
    loop.SetDrawing(o.stats);
    const double frameTime = 1.0 / 60.0;
    ScriptedGesture drag, swipe;
    Figure step, simulation, build, submit, present, calls;
    std::vector<FrameSample> samples;
    int walksSeen = 0;
    int fewestWarriors = std::numeric_limits<int>::max(), mostWarriors = -1;
    int callsAtFewest = 0, callsAtMost = 0;
    // Counted in frames, not by adding up seconds, so every run has the same frames.
    const long frames = static_cast<long>(o.seconds / frameTime + 0.5);
    bool dragWritten = o.dragFile.empty();
    const double runStart = window.Now();
    for (long i = 0; i < frames; ++i) {
        if (o.realtime) {
            double ahead = runStart + static_cast<double>(i) * frameTime - window.Now();
            if (ahead > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
        }
        if (!dragWritten && i >= 30 && Playing(session))
            if (auto d = FindWayDrag(world)) dragWritten = WriteDragFile(o.dragFile, *d, window);
        // Half a second in: the first frames of a started level take no presses. A gesture
        // held for the picture starts late enough to be under way when the run ends.
        const bool dragLast = o.midGesture && !o.swipeWay;
        if (o.dragWay && !drag.Started() && i >= 30 &&
            (!dragLast || i >= frames - kDragFrames - kHoldFrames) && Playing(session))
            if (auto d = FindWayDrag(world)) drag.Start(*d, kDragFrames, !dragLast);
        const bool swipeReady = !o.dragWay || (drag.Done() && i >= 50);
        if (o.swipeWay && !swipe.Started() && swipeReady && i >= 30 &&
            (!o.midGesture || i >= frames - kSwipeFrames - kHoldFrames) && Playing(session))
            if (auto d = FindWaySwipe(world)) swipe.Start(*d, kSwipeFrames, !o.midGesture);
        drag.Feed(world.GetInput());
        swipe.Feed(world.GetInput());
        loop.RunFrame(frameTime);
        if (!o.stats) continue;
        const Engine::FrameLoop::Timings& t = loop.LastTimings();
        step.Add(t.step);
        build.Add(t.build);
        submit.Add(t.submit);
        simulation.Add(t.step - t.build - t.submit);
        present.Add(t.present);
        calls.Add(loop.LastDrawCalls());
        int warriors = drawer->LastCounts().warriors;
        // Only frames that show the level: the first ones have nothing loaded yet.
        if (drawer->LastCounts().buildings == 0) continue;
        samples.push_back({warriors, t.step - t.build - t.submit, t.build, t.submit, t.present,
                           loop.LastDrawCalls(), drawer->Walks() != walksSeen});
        walksSeen = drawer->Walks();
        if (warriors < fewestWarriors)
            fewestWarriors = warriors, callsAtFewest = loop.LastDrawCalls();
        if (warriors > mostWarriors) mostWarriors = warriors, callsAtMost = loop.LastDrawCalls();
    }
    if (o.dragWay && !drag.Done())
        std::cerr << "marchlines-game: no way could be dragged (no house of the player's "
                     "with a free way)\n";
    if (o.swipeWay && !swipe.Done())
        std::cerr << "marchlines-game: no way could be swiped (the player has no way)\n";
    loop.SetDrawing(true);
    if (!loop.Screenshot(o.screenshot)) exitCode = 5;
    if (!o.probe.empty()) {
        glm::ivec2 fb = window.FramebufferSize();
        if (!WriteScreenProbe(o.probe, world, window.GameViewport(), fb.x, fb.y)) exitCode = 5;
    }
    if (o.stats) {
        auto ms = [](const Figure& f) {
            return std::to_string(f.Mean() * 1e3).substr(0, 6) + " ms mean, " +
                   std::to_string(f.max * 1e3).substr(0, 6) + " ms max";
        };
        std::printf("stats over %d frames, %d sample(s) per pixel:\n", step.count, loop.Samples());
        std::printf(
            "  draw calls: %.1f mean, %.0f max; %d at the fewest warriors (%d), "
            "%d at the most (%d)\n",
            calls.Mean(), calls.max, callsAtFewest, fewestWarriors, callsAtMost, mostWarriors);
        std::printf("  simulation (step less drawing): %s\n", ms(simulation).c_str());
        std::printf("  frame build (scene to frame):   %s\n", ms(build).c_str());
        std::printf("  GL submit (driver calls):       %s\n", ms(submit).c_str());
        std::printf("  world step in all:              %s\n", ms(step).c_str());
        std::printf("  present (swap; rasterising on a software driver): %s\n",
                    ms(present).c_str());
        if (!samples.empty()) {
            // The quietest fifth and the busiest tenth of the frames, by warriors.
            auto report = [](const char* name, const FrameSample& m) {
                std::printf(
                    "  %s: %d warriors, %d draw calls, simulation %.3f ms, rendering "
                    "CPU %.3f ms (build %.3f + GL submit %.3f), present %.3f ms\n",
                    name, m.warriors, m.calls, m.simulation * 1e3, (m.build + m.submit) * 1e3,
                    m.build * 1e3, m.submit * 1e3, m.present * 1e3);
            };
            report("low ", MeanOf(samples, false, 0.2));
            report("peak", MeanOf(samples, true, 0.1));
            // The same busiest frames less those where new objects made the drawer
            // walk the scenes again.
            std::vector<FrameSample> settled;
            for (const FrameSample& f : samples)
                if (!f.walked) settled.push_back(f);
            if (!settled.empty()) report("peak without a scene walk", MeanOf(settled, true, 0.1));
        }
    }
    const Engine::RenderFrame& f = loop.LastFrame();
    const auto& c = drawer->LastCounts();
    std::printf(
        "screenshot %s: %d buildings, %d ways, %d warriors, %d labels, %zu "
        "instances, %d draw calls, %d scene walks\n",
        o.screenshot.c_str(), c.buildings, c.ways, c.warriors, c.labels, f.InstanceCount(),
        loop.LastDrawCalls(), drawer->Walks());
    return exitCode;
}

}  // namespace App
