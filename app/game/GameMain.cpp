#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/cli/LevelsCommand.h"
#include "app/game/StandInScreens.h"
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

namespace {

struct Options {
    std::string screenshot;
    std::string level;
    double seconds = 3.0;
    std::optional<std::string> dataDir;
    std::string servicesFile;
    int width = 540;
    int height = 960;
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
    windowOptions.visible = o.screenshot.empty();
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
            if (levelIndex < 0 || !app->GameScene()) return;
            auto* level = app->GameScene()->GameController().CurrentLevel();
            if (level && level->State().Value() == Enums::LevelState::Loaded) {
                app->GameScene()->GameController().StartLevel();
                levelIndex = -1;
            }
        };

        if (exitCode == 0 && !o.screenshot.empty()) {
            // Fixed frames of game time; only the last is drawn.
            loop.SetDrawing(false);
            const double frameTime = 1.0 / 60.0;
            for (double t = 0.0; t < o.seconds; t += frameTime) {
                startPicked();
                loop.RunFrame(frameTime);
            }
            loop.SetDrawing(true);
            if (!loop.Screenshot(o.screenshot)) exitCode = 5;
            const Engine::RenderFrame& f = loop.LastFrame();
            const auto& c = drawer.LastCounts();
            std::printf(
                "screenshot %s: %d buildings, %d ways, %d warriors, %d labels, %zu "
                "instances, %d draw calls\n",
                o.screenshot.c_str(), c.buildings, c.ways, c.warriors, c.labels, f.InstanceCount(),
                loop.LastDrawCalls());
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
