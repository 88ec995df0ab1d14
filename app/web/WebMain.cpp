// The browser game: the desktop composition on Emscripten's GLFW and WebGL 2, driven by the
// page's animation frames. main returns; the game lives on the heap until the page closes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "app/web/WebProbe.h"
#include "core/GameSession.h"
#include "engine/audio/openal/OpenAlAudioDevice.h"
#include "engine/audio/openal/WebHaptics.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/util/Log.h"
#include "game/levels/LevelController.h"
#include "services/connectivity/InternetAccessibilityMock.h"
#include "support/other/DailyClock.h"

namespace {

// Where the page writes config.json when the server has one (see web/index.html).
constexpr const char* kRemoteConfigFile = "/config/config.json";

// JavaScript below: clang-format splits === into == =.
// clang-format off
// A query parameter of the page's address, or null when it has none of that name; the caller
// frees the text.
EM_JS(char*, marchlines_page_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

EM_JS(void, marchlines_page_notice, (const char* name), {
    var handler = Module[UTF8ToString(name)];
    if (handler) handler();
});

EM_JS(void, marchlines_start_failed, (const char* why), {
    if (Module["onStartFailed"]) Module["onStartFailed"](UTF8ToString(why));
});

// The page's test hook: a snapshot of the game as an object (see WebProbe.h).
EM_JS(void, marchlines_install_probe, (), {
    window["marchlinesProbe"] = function() {
        return JSON.parse(UTF8ToString(Module["_marchlines_probe"]()));
    };
});
// clang-format on

Tolvek::ServicesSettings Services() {
    // The publisher SDK is not in the browser: the stand-alone services, unless the site
    // serves a remote configuration, which only the SDK stand-in reads; the ads are the test
    // ads either way.
    Tolvek::ServicesSettings s;
    s.providers = Tolvek::ProviderKind::Mock;
    std::error_code ec;
    if (std::filesystem::is_regular_file(kRemoteConfigFile, ec)) {
        s.providers = Tolvek::ProviderKind::Vornik;
        s.remoteConfigSource = kRemoteConfigFile;
        s.adsProvider = Tolvek::ProviderKind::Mock;
    }
    return s;
}

// Members in construction order: the window's GL context outlives the renderer in the loop,
// and the session outlives everything that refers to its world.
struct WebGame {
    std::unique_ptr<Engine::GlfwWindow> window;
    std::unique_ptr<Engine::Font> font;
    std::unique_ptr<Core::GameSession> session;
    // Null while the WebGL context is lost: it holds the renderer's GL objects.
    std::unique_ptr<Engine::FrameLoop> loop;
    std::unique_ptr<Engine::WebCanvas> canvas;
    // Owned by the session's sound output; null when the page runs silent.
    Engine::OpenAlAudioDevice* audio = nullptr;
    App::WebFrameCounters counters;
    double last = 0.0;
    bool interactive = false;
    std::string probe;
};

WebGame* game = nullptr;

std::unique_ptr<Engine::FrameLoop> MakeLoop(WebGame& g) {
    WebGame* p = &g;
    return std::make_unique<Engine::FrameLoop>(
        *g.window, g.session->World(), *g.session->Library(),
        [p](Engine::RenderFrame& frame) {
            p->session->BuildFrame(frame);
            ++p->counters.drawn;
        },
        g.font.get());
}

bool LevelTakesInput(WebGame& g) {
    auto* level = g.session->Level();
    if (!level) return false;
    const Enums::LevelState s = level->State().Value();
    return s == Enums::LevelState::Loaded || s == Enums::LevelState::Started;
}

void Frame(void* arg) {
    auto& g = *static_cast<WebGame*>(arg);
    ++g.counters.frames;
    // A hidden page is a paused game: nothing moves until it shows again, and the time it
    // was away is no frame time. A game paused under a full-screen test ad still runs its
    // frames, or the ad could never count down or be closed.
    if (g.canvas ? g.canvas->PageHidden() : g.session->World().GetInput().IsPaused()) {
        g.last = 0.0;
        return;
    }
    const double now = emscripten_get_now() / 1000.0;
    const double frameTime = g.last > 0.0 ? now - g.last : 1.0 / 60.0;
    g.last = now;
    const int drawnBefore = g.counters.drawn;
    if (g.loop)
        g.loop->RunFrame(frameTime);
    else
        g.session->Step(frameTime);
    ++g.counters.steps;
    if (g.counters.drawn == 0 || g.counters.drawn == drawnBefore) return;
    if (g.counters.drawn == 1) marchlines_page_notice("onFirstFrame");
    if (!g.interactive && LevelTakesInput(g)) {
        g.interactive = true;
        marchlines_page_notice("onInteractive");
    }
}

void OnContextLost(WebGame& g) {
    // The GL objects died with the context; the world goes on without drawing.
    g.counters.contextLost = true;
    g.loop.reset();
    Engine::Log::Warning("WebGL context lost: drawing stops until the browser restores it");
}

void OnContextRestored(WebGame& g) {
    g.loop = MakeLoop(g);
    g.counters.contextLost = false;
    ++g.counters.restores;
    if (!g.loop->RendererOk()) {
        g.loop.reset();
        marchlines_start_failed("The renderer could not start again after the graphics reset.");
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* marchlines_probe() {
    if (!game || !game->session) return "null";
    App::WebAudioState audio;
    if (const auto* a = game->audio) {
        audio.present = true;
        audio.running = a->IsRunning();
        audio.musicPending = a->IsMusicPending();
        audio.musicPlaying = a->IsMusicPlaying();
    }
    game->probe = App::DescribeGame(game->session->App(), *game->window, game->counters, audio);
    return game->probe.c_str();
}

std::optional<std::string> PageParameter(const char* name) {
    char* value = marchlines_page_parameter(name);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

int main() {
    Engine::Log::SetLevel(Engine::LogLevel::Warning);
    // "?connectivity=ADDRESS" points the connectivity probe elsewhere (empty: offline).
    Tolvek::InternetAccessibilityMock::SetDefaultUrl(
        PageParameter("connectivity").value_or(Tolvek::InternetAccessibilityMock::URL));
    // "?clock=MM/dd/yyyy HH:mm:ss" starts the daily challenge's clock there.
    if (auto clock = PageParameter("clock")) {
        if (auto start = Other::ParseInvariantDateTime(*clock))
            Other::DailyClock::StartAt(*start);
        else
            std::fprintf(stderr, "clock: not a time of the form MM/dd/yyyy HH:mm:ss\n");
    }
    auto* g = new WebGame();
    game = g;

    Engine::WindowOptions windowOptions;
    std::string error;
    g->window = Engine::GlfwWindow::Open(windowOptions, &error);
    if (!g->window) {
        std::fprintf(stderr, "No WebGL 2 context: %s\n", error.c_str());
        marchlines_start_failed("This browser offers no WebGL 2.");
        return 0;
    }
    g->font = Engine::Font::Load(Engine::Font::kDefaultPath);
    // Wrapping and fitting labels measure with the font that draws them.
    Engine::TextLayout::SetFont(g->font.get());
    if (!g->font)
        std::fprintf(stderr, "No font at %s: labels stay blank\n", Engine::Font::kDefaultPath);

    Core::GameSessionOptions options;
    options.services = Services();
    options.screens = true;
    options.drawing = true;
    // "?audio=0" keeps the page silent.
    std::unique_ptr<Engine::OpenAlAudioDevice> device;
    if (PageParameter("audio").value_or("1") != "0") device = Engine::OpenAlAudioDevice::Open();
    g->audio = device.get();
    if (device)
        options.sound.device = std::move(device);
    else
        options.sound.device = std::make_unique<Engine::NullAudioDevice>();
    options.sound.haptics = std::make_unique<Engine::WebHaptics>();
    g->session = std::make_unique<Core::GameSession>(std::move(options));
    g->loop = MakeLoop(*g);
    if (!g->loop->RendererOk()) {
        std::fprintf(stderr, "The renderer could not start (see the log above)\n");
        marchlines_start_failed("The renderer could not start.");
        return 0;
    }
    // After the loop: attaching the window sets the screen size, which the canvas then keeps.
    g->canvas = std::make_unique<Engine::WebCanvas>(*g->window, g->session->World());
    g->canvas->SetContextHandlers([g] { OnContextLost(*g); }, [g] { OnContextRestored(*g); });
    marchlines_install_probe();
    g->session->Start();
    emscripten_set_main_loop_arg(Frame, g, 0, false);
    return 0;
}
