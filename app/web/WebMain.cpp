// The browser game: the desktop composition on Emscripten's GLFW and WebGL 2, driven by the
// page's animation frames. main returns; the game lives on the heap until the page closes.
#include <cstdio>
#include <filesystem>
#include <memory>

#include <emscripten/emscripten.h>

#include "app/game/StandInScreens.h"
#include "core/GameApp.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Font.h"
#include "engine/render/RenderLibrary.h"
#include "engine/util/Log.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"

namespace {

// Where the page writes config.json when the server has one (see web/index.html).
constexpr const char* kRemoteConfigFile = "/config/config.json";

EM_JS(void, marchlines_first_frame, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

EM_JS(void, marchlines_start_failed, (const char* why), {
    if (Module["onStartFailed"]) Module["onStartFailed"](UTF8ToString(why));
});

Tolvek::ServicesSettings Services() {
    // The publisher SDK is not in the browser: the stand-alone services, unless the site
    // serves a remote configuration, which only the SDK stand-in reads.
    Tolvek::ServicesSettings s;
    s.providers = Tolvek::ProviderKind::Mock;
    std::error_code ec;
    if (std::filesystem::is_regular_file(kRemoteConfigFile, ec)) {
        s.providers = Tolvek::ProviderKind::Vornik;
        s.remoteConfigSource = kRemoteConfigFile;
    }
    return s;
}

// Members in construction order: the window's GL context outlives the renderer in the loop,
// and the world outlives everything that refers to it.
struct WebGame {
    std::unique_ptr<Engine::GlfwWindow> window;
    std::unique_ptr<Engine::Font> font;
    Engine::RenderLibrary library;
    Engine::World world;
    std::unique_ptr<Core::GameApp> app;
    std::unique_ptr<App::StandInScreens> screens;
    std::unique_ptr<Game::Art::GameSceneDrawer> drawer;
    std::unique_ptr<Engine::FrameLoop> loop;
    std::unique_ptr<Engine::WebCanvas> canvas;
    double last = 0.0;
    bool drawnOnce = false;
};

void Frame(void* arg) {
    auto& g = *static_cast<WebGame*>(arg);
    const double now = emscripten_get_now() / 1000.0;
    // The first frame has no previous one; World::Step caps long gaps (a hidden tab) itself.
    const double frameTime = g.last > 0.0 ? now - g.last : 1.0 / 60.0;
    g.last = now;
    g.screens->Update();
    g.loop->RunFrame(frameTime);
    if (!g.drawnOnce) {
        g.drawnOnce = true;
        marchlines_first_frame();
    }
}

}  // namespace

int main() {
    Engine::Log::SetLevel(Engine::LogLevel::Warning);
    auto* g = new WebGame();

    Engine::WindowOptions windowOptions;
    std::string error;
    g->window = Engine::GlfwWindow::Open(windowOptions, &error);
    if (!g->window) {
        std::fprintf(stderr, "No WebGL 2 context: %s\n", error.c_str());
        marchlines_start_failed("This browser offers no WebGL 2.");
        return 0;
    }
    g->font = Engine::Font::Load(Engine::Font::kDefaultPath);
    if (!g->font)
        std::fprintf(stderr, "No font at %s: labels stay blank\n", Engine::Font::kDefaultPath);
    Game::Art::BuildGameMeshes(g->library);

    Core::GameAppOptions appOptions;
    appOptions.services = Services();
    g->app = std::make_unique<Core::GameApp>(g->world, std::move(appOptions));
    g->screens = std::make_unique<App::StandInScreens>(*g->app);
    g->drawer = std::make_unique<Game::Art::GameSceneDrawer>(g->world, g->library);
    g->loop = std::make_unique<Engine::FrameLoop>(
        *g->window, g->world, g->library,
        [g](Engine::RenderFrame& frame) {
            g->drawer->Build(frame);
            g->screens->Draw(frame);
        },
        g->font.get());
    if (!g->loop->RendererOk()) {
        std::fprintf(stderr, "The renderer could not start (see the log above)\n");
        marchlines_start_failed("The renderer could not start.");
        return 0;
    }
    // After the loop: attaching the window sets the screen size, which the canvas then keeps.
    g->canvas = std::make_unique<Engine::WebCanvas>(*g->window, g->world);
    g->app->Start();
    emscripten_set_main_loop_arg(Frame, g, 0, false);
    return 0;
}
