#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <GLFW/glfw3.h>
#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include "app/cli/LevelsCommand.h"
#include "app/game/ScreenProbe.h"
#include "app/game/StandInScreens.h"
#include "app/scenario/StressMap.h"
#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/render/Font.h"
#include "engine/render/RenderLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/GameController.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/MapBehaviours.h"
#include "services/TolvekWrapper.h"
#include "services/config/ConfigManager.h"

namespace {

struct Options {
    std::string screenshot;
    std::string level;
    double seconds = 3.0;
    std::optional<std::string> dataDir;
    std::string servicesFile;
    int width = 540;
    int height = 960;
    std::string probe;
    bool dragWay = false;
    bool stats = false;
    bool stress = false;
    bool realtime = false;
    std::string dragFile;
    int samples = 4;
};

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

// The four-sided speed map of `marchlines bench sim`, served as a level of its own; the three
// computer sides play it (the human side has no bot here and only grows).
constexpr const char* kStressLevel = "Stress";
void ServeStressMap(Engine::Resources& resources) {
    const Scenario::StressMap map = Scenario::BuildStressMap();
    nlohmann::json document = nlohmann::json::parse(map.json, nullptr, false);
    resources.RegisterTemplate(
        std::string(Game::Levels::LevelsContainer::DEFAULT_PATH) + kStressLevel,
        [document](Engine::GameObject& root) {
            if (Game::Levels::LoadLevelMap(document, root, "stress map"))
                Game::Levels::AttachBehaviours(root);
        });
}
bool ListStressMap() {
    if (!Tolvek::TolvekWrapper::IsInited()) return false;
    auto manager = Tolvek::TolvekWrapper::ConfigManager();
    if (!manager) return false;
    const nlohmann::json entry = {{"id", kStressLevel}, {"isTutor", false}};
    // Listed twice with the progress on the second, so no first-time start kicks in.
    manager->GetConfig()->levels = nlohmann::json{{"levels", {entry, entry}}}.dump();
    return true;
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

// A press on one house, a drag over a few frames, a release on another: the player's own
// gesture through Input, so the way is made as a player makes it.
class ScriptedDrag {
public:
    static constexpr int kFrames = 8;
    void Start(const App::Drag& d) { drag_ = d, frame_ = 0; }
    bool Done() const { return frame_ > kFrames + 1; }
    void Feed(Engine::Input& input) {
        if (!drag_ || Done()) return;
        float t = static_cast<float>(frame_) / kFrames;
        glm::vec2 p = drag_->from + (drag_->to - drag_->from) * std::min(t, 1.0f);
        if (frame_ == 0)
            input.PushPointerDown(p);
        else if (frame_ <= kFrames)
            input.PushPointerMove(p);
        else
            input.PushPointerUp(p);
        ++frame_;
    }
    bool Started() const { return drag_.has_value(); }

private:
    std::optional<App::Drag> drag_;
    int frame_ = 0;
};

// The progression index that plays `id`, or -1.
int IndexOfLevel(const std::string& id) {
    Cli::LevelsOptions o;
    // One pass over the list as given; the maps it lists but the build lacks are no news here.
    const Engine::LogLevel previous = Engine::Log::Level();
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    auto report = Cli::ResolveLevels(Engine::Resources::DefaultRoot(), o);
    Engine::Log::SetLevel(previous);
    for (const Cli::ResolvedLevel& r : report.levels)
        if (r.id == id) return r.index;
    return -1;
}

Tolvek::ServicesSettings Services(const Options& o) {
    if (!o.servicesFile.empty()) return Tolvek::ServicesSettings::Load(o.servicesFile);
    // The publisher SDK is not on the desktop: the stand-alone services, unless the
    // environment asks otherwise.
    Tolvek::ServicesSettings s;
    s.providers = Tolvek::ProviderKind::Mock;
    s.ApplyEnvironment(Tolvek::ServicesSettings::ProcessEnvironment);
    return s;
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
bool WriteDragFile(const std::string& file, const App::Drag& drag,
                   const Engine::GlfwWindow& window) {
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

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Marchlines, the desktop game"};
    cli.add_option("--screenshot", o.screenshot,
                   "Run for --seconds of game time, write what the window shows to this PNG, exit");
    cli.add_option("--level", o.level, "Start this level (a map id such as \"LevelView 1\")");
    cli.add_option("--seconds", o.seconds, "Game time before the screenshot")
        ->check(CLI::Range(0.0, 600.0));
    cli.add_option("--data-dir", o.dataDir, "Folder of the stored progress and settings");
    cli.add_option("--services", o.servicesFile, "Services settings file (JSON)");
    cli.add_option("--width", o.width, "Window width")->check(CLI::Range(120, 8192));
    cli.add_option("--height", o.height, "Window height")->check(CLI::Range(120, 8192));
    cli.add_option("--samples", o.samples, "Multisampling per pixel (0 or 1: none)")
        ->check(CLI::Range(0, 16));
    cli.add_option(
        "--probe", o.probe,
        "With --screenshot: write where the buildings, ways and labels are on it (JSON)");
    cli.add_flag("--drag-way", o.dragWay,
                 "Once the level runs, drag a way from the player's first house to the nearest "
                 "building");
    cli.add_flag("--stats", o.stats,
                 "With --screenshot: draw every frame and print draw calls and CPU time per frame");
    cli.add_flag("--realtime", o.realtime,
                 "With --screenshot: show the window and pace the frames to the clock, so a "
                 "person or a script can play during the run");
    cli.add_option("--drag-file", o.dragFile,
                   "With --screenshot: once the level runs, write a way the player could drag "
                   "(window coordinates: from x y, to x y) to this file");
    cli.add_flag("--stress", o.stress,
                 "Play the crowded four-sided speed map (of marchlines bench sim), computer sides "
                 "against a human side that only grows")
        ->excludes("--level");
    CLI11_PARSE(cli, argc, argv);
    Engine::Log::SetLevel(Engine::LogLevel::Warning);

    int levelIndex = -1;
    if (!o.level.empty()) {
        levelIndex = IndexOfLevel(o.level);
        if (levelIndex < 0) {
            std::cerr << "No level \"" << o.level
                      << "\" in the level list (see `marchlines levels`)\n";
            return 2;
        }
    }

    Engine::WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.visible = o.screenshot.empty() || o.realtime;
    windowOptions.samples = o.samples;
    std::string error;
    auto window = Engine::GlfwWindow::Open(windowOptions, &error);
    if (!window) {
        std::cerr << "marchlines-game cannot open a window: " << error
                  << "\nIt needs a desktop display; a browser build is coming.\n";
        return 3;
    }

    auto font = Engine::Font::Load(Engine::Font::kDefaultPath);
    if (!font) std::cerr << "No font at " << Engine::Font::kDefaultPath << ": labels stay blank\n";
    Engine::RenderLibrary library;
    Game::Art::BuildGameMeshes(library);

    Engine::World world;
    Core::GameAppOptions appOptions;
    appOptions.services = Services(o);
    if (o.dataDir) appOptions.dataDir = std::filesystem::path(*o.dataDir);
    if (o.stress) levelIndex = 1;
    if (levelIndex >= 0) {
        // A level picked on the command line is a look, not progress: the stored record stays
        // as it was.
        Engine::Preferences seed(std::make_unique<Engine::MemoryPreferencesStorage>());
        seed.SetString("PlayerData", "{\"LevelIndex\":" + std::to_string(levelIndex) +
                                         ",\"DailyLevelIndex\":0,\"Money\":0,\"AmountOfBombs\":0,"
                                         "\"curGameType\":0,\"curEnvironmentNumber\":0}");
        appOptions.preferences = std::make_unique<Engine::Preferences>(
            std::make_unique<Engine::MemoryPreferencesStorage>(seed.Serialize()));
    }
    auto app = std::make_unique<Core::GameApp>(world, std::move(appOptions));
    bool stressListed = !o.stress;
    if (o.stress) ServeStressMap(app->Resources());
    App::StandInScreens screens(*app);
    Game::Art::GameSceneDrawer drawer(world, library);

    int exitCode = 0;
    {
        Engine::FrameLoop loop(
            *window, world, library,
            [&](Engine::RenderFrame& frame) {
                drawer.Build(frame);
                screens.Draw(frame);
            },
            font.get());
        if (!loop.RendererOk()) {
            std::cerr << "marchlines-game: the renderer could not start (see the log above)\n";
            exitCode = 4;
        }
        app->Start();
        auto startPicked = [&] {
            // The level list is read at the start signal, a few frames after the services.
            if (!stressListed) stressListed = ListStressMap();
            if (levelIndex < 0 || !app->GameScene()) return;
            auto* level = app->GameScene()->GameController().CurrentLevel();
            if (level && level->State().Value() == Enums::LevelState::Loaded) {
                app->GameScene()->GameController().StartLevel();
                levelIndex = -1;
            }
        };

        if (exitCode == 0 && !o.screenshot.empty()) {
            // Fixed frames of game time; only the last is drawn unless figures are asked for.
            loop.SetDrawing(o.stats);
            const double frameTime = 1.0 / 60.0;
            ScriptedDrag drag;
            Figure step, simulation, build, submit, present, calls;
            std::vector<FrameSample> samples;
            int walksSeen = 0;
            int fewestWarriors = std::numeric_limits<int>::max(), mostWarriors = -1;
            int callsAtFewest = 0, callsAtMost = 0;
            // Counted in frames, not by adding up seconds, so every run has the same frames.
            const long frames = static_cast<long>(o.seconds / frameTime + 0.5);
            bool dragWritten = o.dragFile.empty();
            const double runStart = window->Now();
            for (long i = 0; i < frames; ++i) {
                startPicked();
                if (o.realtime) {
                    double ahead = runStart + static_cast<double>(i) * frameTime - window->Now();
                    if (ahead > 0.0)
                        std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
                }
                if (!dragWritten && levelIndex < 0 && i >= 30 && app->GameScene()) {
                    auto* level = app->GameScene()->GameController().CurrentLevel();
                    if (level && level->State().Value() == Enums::LevelState::Started)
                        if (auto d = App::FindWayDrag(world))
                            dragWritten = WriteDragFile(o.dragFile, *d, *window);
                }
                // Half a second in: the first frames of a started level take no presses.
                if (o.dragWay && !drag.Started() && levelIndex < 0 && i >= 30 && app->GameScene()) {
                    auto* level = app->GameScene()->GameController().CurrentLevel();
                    if (level && level->State().Value() == Enums::LevelState::Started)
                        if (auto d = App::FindWayDrag(world)) drag.Start(*d);
                }
                drag.Feed(world.GetInput());
                loop.RunFrame(frameTime);
                if (!o.stats) continue;
                const Engine::FrameLoop::Timings& t = loop.LastTimings();
                step.Add(t.step);
                build.Add(t.build);
                submit.Add(t.submit);
                simulation.Add(t.step - t.build - t.submit);
                present.Add(t.present);
                calls.Add(loop.LastDrawCalls());
                int warriors = drawer.LastCounts().warriors;
                // Only frames that show the level: the first ones have nothing loaded yet.
                if (drawer.LastCounts().buildings == 0) continue;
                samples.push_back({warriors, t.step - t.build - t.submit, t.build, t.submit,
                                   t.present, loop.LastDrawCalls(), drawer.Walks() != walksSeen});
                walksSeen = drawer.Walks();
                if (warriors < fewestWarriors)
                    fewestWarriors = warriors, callsAtFewest = loop.LastDrawCalls();
                if (warriors > mostWarriors)
                    mostWarriors = warriors, callsAtMost = loop.LastDrawCalls();
            }
            if (o.dragWay && !drag.Done())
                std::cerr << "marchlines-game: no way could be dragged (no house of the player's "
                             "with a free way)\n";
            loop.SetDrawing(true);
            if (!loop.Screenshot(o.screenshot)) exitCode = 5;
            if (!o.probe.empty()) {
                glm::ivec2 fb = window->FramebufferSize();
                if (!App::WriteScreenProbe(o.probe, world, window->GameViewport(), fb.x, fb.y))
                    exitCode = 5;
            }
            if (o.stats) {
                auto ms = [](const Figure& f) {
                    return std::to_string(f.Mean() * 1e3).substr(0, 6) + " ms mean, " +
                           std::to_string(f.max * 1e3).substr(0, 6) + " ms max";
                };
                std::printf("stats over %d frames, %d sample(s) per pixel:\n", step.count,
                            loop.Samples());
                std::printf(
                    "  draw calls: %.1f mean, %.0f max; %d at the fewest warriors (%d), "
                    "%d at the most (%d)\n",
                    calls.Mean(), calls.max, callsAtFewest, fewestWarriors, callsAtMost,
                    mostWarriors);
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
                            name, m.warriors, m.calls, m.simulation * 1e3,
                            (m.build + m.submit) * 1e3, m.build * 1e3, m.submit * 1e3,
                            m.present * 1e3);
                    };
                    report("low ", MeanOf(samples, false, 0.2));
                    report("peak", MeanOf(samples, true, 0.1));
                    // The same busiest frames less those where new objects made the drawer
                    // walk the scenes again.
                    std::vector<FrameSample> settled;
                    for (const FrameSample& f : samples)
                        if (!f.walked) settled.push_back(f);
                    if (!settled.empty())
                        report("peak without a scene walk", MeanOf(settled, true, 0.1));
                }
            }
            const Engine::RenderFrame& f = loop.LastFrame();
            const auto& c = drawer.LastCounts();
            std::printf(
                "screenshot %s: %d buildings, %d ways, %d warriors, %d labels, %zu "
                "instances, %d draw calls, %d scene walks\n",
                o.screenshot.c_str(), c.buildings, c.ways, c.warriors, c.labels, f.InstanceCount(),
                loop.LastDrawCalls(), drawer.Walks());
        } else if (exitCode == 0) {
            double last = window->Now();
            while (!window->ShouldClose()) {
                double now = window->Now();
                startPicked();
                screens.Update();
                loop.RunFrame(now - last);
                last = now;
            }
        }
    }
    world.GetInput().RaiseApplicationQuit();
    app.reset();
    return exitCode;
}
