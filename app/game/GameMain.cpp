// The desktop game: options, one game session, the frame loop.
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/game/ScreenshotRun.h"
#include "app/game/UiScriptShots.h"
#include "app/scenario/StressMap.h"
#include "core/GameSession.h"
#include "core/LevelLookup.h"
#include "engine/audio/openal/OpenAlAudioDevice.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextLayout.h"
#include "engine/util/Log.h"
#include "services/connectivity/InternetAccessibilityMock.h"
#include "support/other/DailyClock.h"

namespace {

// The parser writes straight into these members, so an option left off the command line keeps the
// default given here.
struct Options {
    App::ScreenshotOptions shot;
    std::string level;
    std::optional<std::string> dataDir;
    std::string servicesFile;
    int width = 540;
    int height = 960;
    int fps = 60;
    bool stress = false;
    int samples = 4;
    std::vector<float> safeInsets;  // left, bottom, right, top in pixels
    std::string uiScript;
};

// The four-sided speed map of `marchlines bench sim`, served as a level of its own; the three
// computer sides play it (the human side has no bot here and only grows).
constexpr const char* kStressLevel = "Stress";
// Parses without exceptions: text that is not JSON would come back as a discarded value, not as a
// throw.
nlohmann::json StressMapDocument() {
    return nlohmann::json::parse(Scenario::BuildStressMap().json, nullptr, false);
}

// A named settings file decides alone here: the mock default and the environment step below are
// then skipped.
Tolvek::ServicesSettings Services(const Options& o) {
    if (!o.servicesFile.empty()) return Tolvek::ServicesSettings::Load(o.servicesFile);
    // The publisher SDK is not on the desktop: the stand-alone services, unless the
    // environment asks otherwise.
    Tolvek::ServicesSettings s;
    s.providers = Tolvek::ProviderKind::Mock;
    // Has to follow the mock default, or the default would overwrite what the environment asked
    // for.
    s.ApplyEnvironment(Tolvek::ServicesSettings::ProcessEnvironment);
    return s;
}

}  // namespace

// Sets up in a fixed order: options, session settings, window, font, session, loop. Bad arguments
// found here return 2, no window 3 and a renderer that fails to start 4; otherwise the code comes
// from the script or screenshot run, or is 0 after normal play.
int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Marchlines, the desktop game"};
    cli.add_option("--screenshot", o.shot.screenshot,
                   "Run for --seconds of game time, write what the window shows to this PNG, exit");
    cli.add_option("--level", o.level, "Start this level (a map id such as \"LevelView 1\")");
    cli.add_option("--seconds", o.shot.seconds, "Game time before the screenshot")
        ->check(CLI::Range(0.0, 600.0));
    cli.add_option("--data-dir", o.dataDir, "Folder of the stored progress and settings");
    cli.add_option("--services", o.servicesFile, "Services settings file (JSON)");
    cli.add_option("--width", o.width, "Window width")->check(CLI::Range(120, 8192));
    cli.add_option("--height", o.height, "Window height")->check(CLI::Range(120, 8192));
    cli.add_option("--samples", o.samples, "Multisampling per pixel (0 or 1: none)")
        ->check(CLI::Range(0, 16));
    // The fixed count makes the parser refuse any other number of values, so the vector ends up
    // either empty or with four entries, which the size test further down relies on.
    cli.add_option("--safe-insets", o.safeInsets,
                   "Pixels at the left, bottom, right and top edges the game treats as outside "
                   "the safe area, as a phone's notch and home bar are")
        ->expected(4);
    cli.add_option(
        "--probe", o.shot.probe,
        "With --screenshot: write where the buildings, ways and labels are on it (JSON)");
    cli.add_flag("--drag-way", o.shot.dragWay,
                 "Once the level runs, drag a way from the player's first house to the nearest "
                 "building");
    cli.add_flag("--swipe-way", o.shot.swipeWay,
                 "Once the player has a way (after --drag-way, or the map's), swipe the eraser "
                 "across its middle");
    cli.add_flag("--mid-gesture", o.shot.midGesture,
                 "With --drag-way or --swipe-way: time the last gesture to end with the run, "
                 "the finger still down, so the screenshot shows it under way");
    cli.add_flag("--stats", o.shot.stats,
                 "With --screenshot: draw every frame and print draw calls and CPU time per frame");
    cli.add_flag("--realtime", o.shot.realtime,
                 "With --screenshot: show the window and pace the frames to the clock, so a "
                 "person or a script can play during the run");
    cli.add_option("--drag-file", o.shot.dragFile,
                   "With --screenshot: once the level runs, write a way the player could drag "
                   "(window coordinates: from x y, to x y) to this file");
    cli.add_option("--fps", o.fps,
                   "Frames per second the game paces itself to when the display does not")
        ->check(CLI::Range(1, 1000));
    // Shut out together with --level because both fill in the session's progress and start flag,
    // and the stress block, coming later, would overwrite the chosen level.
    cli.add_flag("--stress", o.stress,
                 "Play the crowded four-sided speed map (of marchlines bench sim), computer sides "
                 "against a human side that only grows")
        ->excludes("--level");
    // Optional, so that an empty address given on purpose can be told from an option that was not
    // given.
    std::optional<std::string> connectivityUrl;
    cli.add_option("--connectivity-url", connectivityUrl,
                   "Address the connectivity probe asks (empty: offline without asking); "
                   "screenshot runs ask no one unless given one");
    std::string clock;
    cli.add_option("--clock", clock,
                   "Start the daily challenge's clock at this local time (MM/dd/yyyy HH:mm:ss)");
    cli.add_option("--ui-script", o.uiScript,
                   "With --screenshot: play this UI script (see `marchlines ui`) and write a "
                   "picture at each of its shot steps, named after FILE and the step");
    // The macro returns from main by itself on a parse error or a help request, so the code after
    // it sees only values that passed the range checks.
    CLI11_PARSE(cli, argc, argv);
    if (!o.uiScript.empty() && o.shot.screenshot.empty()) {
        std::cerr << "--ui-script needs --screenshot FILE (the pictures are named after it)\n";
        return 2;
    }
    Engine::Log::SetLevel(Engine::LogLevel::Warning);
    if (!clock.empty()) {
        // Done before the session is built, so nothing in the session can read the clock ahead of
        // its new start.
        const auto start = Other::ParseInvariantDateTime(clock);
        if (!start) {
            std::cerr << "--clock: not a time of the form MM/dd/yyyy HH:mm:ss: " << clock << "\n";
            return 2;
        }
        Other::DailyClock::StartAt(*start);
    }
    // An address given on the command line is taken as it is, even an empty one. Without one,
    // normal play uses the mock's own URL and a screenshot run gets the empty string.
    Tolvek::InternetAccessibilityMock::SetDefaultUrl(connectivityUrl.value_or(
        o.shot.screenshot.empty() ? Tolvek::InternetAccessibilityMock::URL : ""));

    Core::GameSessionOptions session;
    session.services = Services(o);
    if (o.dataDir) session.dataDir = std::filesystem::path(*o.dataDir);
    if (!o.level.empty()) {
        // A negative index means the name is not in the level list; the run then ends before any
        // window opens.
        const int index = Core::ProgressIndexOfLevel(Engine::Resources::DefaultRoot(), o.level);
        if (index < 0) {
            std::cerr << "No level \"" << o.level
                      << "\" in the level list (see `marchlines levels`)\n";
            return 2;
        }
        // A level picked on the command line is a look, not progress: the stored record stays
        // as it was.
        session.progress = Game::Player::PlayerData{.LevelIndex = index};
        session.startLevel = true;
    }
    if (o.stress) {
        // Listed twice with the progress on the second, so no first-time start kicks in.
        session.levels = {kStressLevel, kStressLevel};
        session.progress = Game::Player::PlayerData{.LevelIndex = 1};
        session.startLevel = true;
    }
    session.screens = true;
    // Set once the window is open; the exit popup's "yes" ends the frame loop.
    auto quitWindow = std::make_shared<Engine::GlfwWindow*>(nullptr);
    // The session needs this callback before there is a window, so it captures a shared slot that
    // starts null; a request made before the slot is filled does nothing. The slot holds a plain
    // pointer, which stays good because the window is declared before the game and so is destroyed
    // after it.
    session.quit = [quitWindow] {
        if (*quitWindow) (*quitWindow)->RequestClose();
    };
    session.drawing = true;
    // No sound card: silent, with one log line.
    if (auto device = Engine::OpenAlAudioDevice::Open())
        session.sound.device = std::move(device);
    else
        session.sound.device = std::make_unique<Engine::NullAudioDevice>();
    session.sound.haptics = std::make_unique<Engine::NullHaptics>();

    Engine::WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.visible = o.shot.screenshot.empty() || o.shot.realtime;
    windowOptions.samples = o.samples;
    std::string error;
    auto window = Engine::GlfwWindow::Open(windowOptions, &error);
    if (window) *quitWindow = window.get();
    if (!window) {
        std::cerr << "marchlines-game cannot open a window: " << error
                  << "\nIt needs a desktop display (./play --web runs the game in a browser).\n";
        return 3;
    }
    // A missing font does not stop the game: the pointer is then null and goes on as null to the
    // text layout, the script run and the frame loop. Main owns the font until it returns, so it
    // outlives the session and the loop that draw with it.
    auto font = Engine::Font::Load(Engine::Font::kDefaultPath);
    if (!font) std::cerr << "No font at " << Engine::Font::kDefaultPath << ": labels stay blank\n";
    // Wrapping and fitting labels measure with the font that draws them.
    Engine::TextLayout::SetFont(font.get());
    // Leaves before the session below is built; the script run receives just the script, the
    // picture name, the window and the font.
    if (!o.uiScript.empty())
        return App::RunUiScriptShots(o.uiScript, o.shot.screenshot, *window, font.get());

    // The settings are moved away here, so the steps after this read the options and no longer the
    // session settings.
    Core::GameSession game(std::move(session));
    // Turns edge insets into a rectangle with its origin at the bottom left, in framebuffer
    // pixels. With insets 10, 20, 30, 40 on a 540 by 960 framebuffer it starts at (10, 20) and
    // measures 500 by 900. Insets that leave no room still give a size of at least 1.
    if (o.safeInsets.size() == 4) {
        const glm::ivec2 fb = window->FramebufferSize();
        const std::vector<float>& in = o.safeInsets;
        game.World().GetInput().SetSafeArea(
            {in[0], in[1], std::max(1.0f, static_cast<float>(fb.x) - in[0] - in[2]),
             std::max(1.0f, static_cast<float>(fb.y) - in[1] - in[3])});
    }
    // Handed over before Start, so the map is in place when the session begins on the level of
    // that name.
    if (o.stress) game.ServeMap(kStressLevel, StressMapDocument(), "stress map");
    int exitCode = 0;
    {
        // The loop sits in its own block so that it is destroyed before the game quits; its frame
        // callback holds the game by reference.
        Engine::FrameLoop loop(
            *window, game.World(), *game.Library(),
            [&game](Engine::RenderFrame& frame) { game.BuildFrame(frame); }, font.get());
        // Only records the failure instead of returning: the session still starts and quits as a
        // pair, while both branches that run frames are skipped because the exit code is no longer
        // 0.
        if (!loop.RendererOk()) {
            std::cerr << "marchlines-game: the renderer could not start (see the log above)\n";
            exitCode = 4;
        }
        game.Start();
        if (exitCode == 0 && !o.shot.screenshot.empty())
            exitCode = App::RunScreenshot(o.shot, game, loop, *window);
        else if (exitCode == 0)
            loop.Run(o.fps);
    }
    game.Quit();
    return exitCode;
}
