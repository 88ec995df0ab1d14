/*
 * Measures how fast the game runs and prints one JSON line per benchmark. Run picks the benchmark
 * by its word: the sim branch and RunSpecial play a generated map through Scenario::Simulate,
 * while RunUi steps a runner frame by frame in PlayUi. In each case the map first goes to a
 * temporary file, two or more runs are timed on it or on a variant, and the file is removed before
 * errors are looked at. The results are mostly ratios between runs in the same process, which say
 * more than absolute times that depend on the machine.
 */
#include "app/cli/BenchCommand.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "app/scenario/Simulation.h"
#include "app/scenario/StressMap.h"
#include "app/scenario/TriggerKernel.h"
#include "core/GameApp.h"
#include "core/GameSession.h"
#include "core/installers/UiSceneInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "game/Enums.h"
#include "game/levels/LevelController.h"
#include "ui/windows/level/HouseUiLayer.h"

namespace Cli {
namespace {

// A generated map as a file the runner reads, one per process and name: runs side by side
// (ctest -j, two checkouts) must not share one. Empty when it cannot be written.
std::filesystem::path WriteBenchMap(const std::string& name, const std::string& json) {
    std::error_code ec;
    std::filesystem::path file =
        std::filesystem::temp_directory_path(ec) /
        ("marchlines-bench-" + name + "-" + std::to_string(::getpid()) + ".json");
    // Set by temp_directory_path inside the expression above. That call then returns an empty
    // path, so without this check the joined name would be relative and the map would land in the
    // working directory.
    if (ec) return {};
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << json;
    // The explicit flush pushes the buffered bytes out while the result can still be seen; the
    // destructor would swallow a full disk. It also catches a file that did not open, since a
    // failed stream stays failed.
    if (!stream.flush()) return {};
    return file;
}

// Half a game second between two warrior counts.
constexpr std::uint64_t kCountEvery = 25;

// A generated map played by the greedy bot at one fixed step a frame, as a fast-forwarded game
// would run.
Scenario::Setup BenchSetup(const std::string& map, const std::filesystem::path& file) {
    Scenario::Setup setup;
    setup.map = map;
    setup.mapFile = file;
    setup.frameTime = Engine::Time::kFixedDeltaTime;
    return setup;
}
// Shared by sim and special, so the runs being compared get the same bot, length and counting
// interval. Callers change just the sound setting on their own copy.
Scenario::SimulationOptions BenchOptions(int seconds) {
    Scenario::SimulationOptions options;
    options.bot = Scenario::BotKind::Greedy;
    options.seconds = seconds;
    options.countEvery = kCountEvery;
    return options;
}

// Untimed frames first, so the first level-screen frames (layouts, first texts) are not counted.
constexpr int kUiWarmUpFrames = 60;

// Game seconds per wall second: 120 game seconds played in 4 wall seconds give 30. A result of 0
// means nothing was measured; dividing by zero would give infinity, which the JSON library writes
// as null.
double Rate(double gameSeconds, double wallSeconds) {
    return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

// Screens turns the runner's level screens on, Overlays leaves them off, and None also hides the
// canvas that holds the building overlays.
enum class UiMode { None, Overlays, Screens };

// What one PlayUi call hands back. The figures count only when error is empty; a run that stops
// early leaves them at zero.
struct UiRun {
    std::string error;
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    std::size_t overlays = 0;
    std::size_t uiRects = 0;
    std::size_t uiTexts = 0;
};

// Plays one mode with a runner of its own, so no mode inherits the level progress of the one
// before. Warm-up and measured frames go through the same step; the clock starts between them.
UiRun PlayUi(const std::filesystem::path& mapFile, const std::filesystem::path& assets, UiMode mode,
             int frames) {
    UiRun run;
    Scenario::Setup setup;
    setup.map = "Ui";
    setup.mapFile = mapFile;
    Scenario::Runner runner(setup, assets);
    runner.SetSilent(true);
    runner.SetScreens(mode == UiMode::Screens);
    if (!runner.Open(run.error)) return run;
    UI::HouseUiLayer& layer = runner.Session().App().UiScene()->HouseUiLayer();
    // Without the screens the overlays still follow the level; hiding them leaves no UI at all.
    if (mode == UiMode::None) layer.CanvasObject()->SetActive(false);
    Engine::World& world = runner.World();
    Engine::RenderFrame frame;
    // One frame of work: the world advances first, then the canvases write out what it now looks
    // like. The frame object is reused, so it must be cleared first or its lists would grow with
    // each step and slow the later ones.
    auto step = [&] {
        frame.Clear();
        runner.StepFrame();
        Engine::Canvas::EmitAll(world, frame);
    };
    for (int i = 0; i < kUiWarmUpFrames; ++i) step();
    // Read after the warm-up, so that gameSeconds spans the same frames as wallSeconds.
    const double start = world.GetTime().GameTime();
    using Clock = std::chrono::steady_clock;
    // A steady clock, because a change of the system time during the run would distort a
    // wall-clock difference.
    const Clock::time_point began = Clock::now();
    for (int i = 0; i < frames; ++i) {
        step();
        // Past the level's end the level screen is gone: those frames would flatter the UI.
        if (runner.Level()->State().Value() != Enums::LevelState::Started) {
            // Counts measured frames, without the warm-up: a level that ends at i = 1499 reports
            // 1500. Returning here leaves wallSeconds at zero, so callers must look at error
            // before using the figures.
            run.error = "the level ended after " + std::to_string(i + 1) +
                        " frames; ask for fewer --frames";
            return run;
        }
    }
    // The level check in the loop is part of this time, but it runs in all three modes and so
    // weighs on them alike.
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    run.gameSeconds = world.GetTime().GameTime() - start;
    // A hidden canvas counts as no overlays, whatever number of views the layer holds.
    run.overlays = layer.CanvasObject()->ActiveInHierarchy() ? layer.Views().size() : 0;
    // Because step clears the frame, these are the rectangles and texts of the last measured
    // frame, not a sum over the run.
    run.uiRects = frame.uiRects.size();
    run.uiTexts = frame.uiTexts.size();
    return run;
}

}  // namespace

// The members hold the defaults and are also the targets the parser writes to. Sim and special
// read --seconds, ui reads --frames, and the option that does not apply is ignored.
void BenchCommand::DeclareOptions(OptionSet& options) {
    options.Value("what", what_, "sim");
    options.Value("--seconds", seconds_, "Game seconds to simulate");
    options.Value("--frames", frames_, "Frames to measure (bench ui)");
}

// Special and ui leave before the --seconds check, since each has its own range to test. What
// follows the dispatch is the sim benchmark.
int BenchCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (what_ == "special") return RunSpecial(common, out, err);
    if (what_ == "ui") return RunUi(common, out, err);
    if (what_ != "sim") {
        err << "marchlines bench: say bench sim, bench special or bench ui\n";
        return kExitUsage;
    }
    if (seconds_ < 1) {
        err << "marchlines bench sim: --seconds must be at least 1\n";
        return kExitUsage;
    }
    const Scenario::StressMap map = Scenario::BuildStressMap();
    // Written once and read by both simulations below, so it must stay on disk until the second
    // has finished.
    const std::filesystem::path file = WriteBenchMap("stress", map.json);
    if (file.empty()) {
        err << "marchlines bench sim: cannot write the map to the temporary folder\n";
        return kExitUsage;
    }
    std::error_code ec;

    Scenario::Setup setup = BenchSetup("Stress", file);
    Scenario::SimulationOptions options = BenchOptions(seconds_);
    // Sound on, so the recording backend has work: it is measured against no sound at all.
    setup.configOverrides =
        R"({"settings_sound_default_value":1,"settings_music_default_value":1})";
    // Copied after the options are complete, so the two runs differ in nothing but the silent
    // flag. The shared setup keeps the map and the sound settings equal too.
    Scenario::SimulationOptions silentOptions = options;
    silentOptions.silent = true;
    const Scenario::SimulationResult silent =
        Scenario::Simulate(setup, common.assets, silentOptions);
    const Scenario::SimulationResult game = Scenario::Simulate(setup, common.assets, options);
    // The overload with an error code does not throw: a temporary file that cannot be deleted is
    // no reason to lose the measurement.
    std::filesystem::remove(file, ec);
    if (!game.error.empty()) {
        err << "marchlines bench sim: " << game.error << "\n";
        return kExitUsage;
    }

    // Has to follow the game run, because it takes that run's peak warrior count and length as its
    // load. If the game advanced no time, the kernel gets one second instead of zero.
    const Scenario::KernelResult kernel = Scenario::RunTriggerKernel(
        map.housePositions, game.peakWarriors, game.gameSeconds > 0.0 ? game.gameSeconds : 1.0);
    const double gameRate = Rate(game.gameSeconds, game.wallSeconds);
    const double kernelRate = Rate(kernel.gameSeconds, kernel.wallSeconds);
    // Mind which way each ratio points. kernelOverGame divides rates: 90 against 30 gives 3, a
    // kernel three times as fast as the game. recordingOverSilent divides wall times: 1.2 means
    // the run with sound took a fifth longer. A zero divisor gives 0.
    out << nlohmann::json{{"type", "bench"},
                          {"name", "sim"},
                          {"houses", map.housePositions.size()},
                          {"outcome", game.outcome},
                          {"gameSeconds", game.gameSeconds},
                          {"frames", game.frames},
                          {"wallSeconds", game.wallSeconds},
                          {"gameRate", gameRate},
                          {"peakWarriors", game.peakWarriors},
                          {"peakRate", game.peakRate},
                          {"peakColliders", game.peakColliders},
                          {"peakContacts", game.peakContacts},
                          {"kernelSpheres", kernel.spheres},
                          {"kernelGameSeconds", kernel.gameSeconds},
                          {"kernelRate", kernelRate},
                          {"kernelColliders", kernel.colliders},
                          {"kernelContacts", kernel.contacts},
                          {"kernelOverGame", gameRate > 0.0 ? kernelRate / gameRate : 0.0},
                          {"silentWallSeconds", silent.wallSeconds},
                          {"recordingOverSilent",
                           silent.wallSeconds > 0.0 ? game.wallSeconds / silent.wallSeconds : 0.0},
                          {"kernelOverPeak",
                           game.peakRate > 0.0 ? kernelRate / game.peakRate : 0.0}}
               .dump()
        << "\n";
    return kExitOk;
}

// The special buildings and items against the same map with plain houses in their places.
int BenchCommand::RunSpecial(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (seconds_ < 1) {
        err << "marchlines bench special: --seconds must be at least 1\n";
        return kExitUsage;
    }
    // Writes, plays and removes one variant of the map. The result comes back through the
    // reference, and the file is removed before the error is examined, so a failed simulation
    // leaves nothing behind.
    auto play = [&](bool plain, Scenario::SimulationResult& result) {
        const std::filesystem::path file =
            WriteBenchMap(plain ? "plain" : "special", Scenario::BuildSpecialMap(plain).json);
        if (file.empty()) return false;
        std::error_code ec;
        const Scenario::Setup setup = BenchSetup("Special", file);
        Scenario::SimulationOptions options = BenchOptions(seconds_);
        options.silent = true;
        result = Scenario::Simulate(setup, common.assets, options);
        std::filesystem::remove(file, ec);
        return result.error.empty();
    };
    Scenario::SimulationResult plain, special;
    if (!play(true, plain) || !play(false, special)) {
        err << "marchlines bench special: " << (plain.error.empty() ? special.error : plain.error)
            << "\n";
        return kExitUsage;
    }
    // Per game second, so an early end of either run does not flatter it.
    const double plainCost = plain.gameSeconds > 0.0 ? plain.wallSeconds / plain.gameSeconds : 0.0;
    const double specialCost =
        special.gameSeconds > 0.0 ? special.wallSeconds / special.gameSeconds : 0.0;
    // A run the level's end cut short measured less than was asked for.
    auto reached = [&](const Scenario::SimulationResult& run) {
        return run.gameSeconds >= static_cast<double>(seconds_);
    };
    out << nlohmann::json{{"type", "bench"},
                          {"name", "special"},
                          {"seconds", seconds_},
                          {"gameSeconds", special.gameSeconds},
                          {"reachedSeconds", reached(special)},
                          {"outcome", special.outcome},
                          {"peakWarriors", special.peakWarriors},
                          {"wallSeconds", special.wallSeconds},
                          {"gameRate", Rate(special.gameSeconds, special.wallSeconds)},
                          {"plainGameSeconds", plain.gameSeconds},
                          {"plainReachedSeconds", reached(plain)},
                          {"plainOutcome", plain.outcome},
                          {"plainPeakWarriors", plain.peakWarriors},
                          {"plainWallSeconds", plain.wallSeconds},
                          {"plainGameRate", Rate(plain.gameSeconds, plain.wallSeconds)},
                          {"specialOverPlain", plainCost > 0.0 ? specialCost / plainCost : 0.0}}
               .dump()
        << "\n";
    return kExitOk;
}

// The level screen's cost per frame: the same map and frames with the screens, with the building
// overlays alone, and with no UI, one after another in this process.
int BenchCommand::RunUi(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    // The computer sides win the map after about 2,850 frames, and the level screen closes then.
    constexpr int kMaxUiFrames = 2400;
    // The limit leaves room for the untimed warm-up: 2400 + 60 = 2460 frames, still short of the
    // level's end.
    if (frames_ < 1 || frames_ > kMaxUiFrames) {
        err << "marchlines bench ui: --frames must be from 1 to " << kMaxUiFrames << "\n";
        return kExitUsage;
    }
    const Scenario::StressMap map = Scenario::BuildUiMap();
    const std::filesystem::path file = WriteBenchMap("ui", map.json);
    if (file.empty()) {
        err << "marchlines bench ui: cannot write the map to the temporary folder\n";
        return kExitUsage;
    }
    std::error_code ec;
    const UiRun none = PlayUi(file, common.assets, UiMode::None, frames_);
    const UiRun overlays =
        none.error.empty() ? PlayUi(file, common.assets, UiMode::Overlays, frames_) : UiRun{};
    const UiRun screens =
        overlays.error.empty() ? PlayUi(file, common.assets, UiMode::Screens, frames_) : UiRun{};
    // All three modes read this file, so it can go only after the last of them.
    std::filesystem::remove(file, ec);
    for (const UiRun* run : {&none, &overlays, &screens})
        if (!run->error.empty()) {
            err << "marchlines bench ui: " << run->error << "\n";
            return kExitUsage;
        }
    // Microseconds per frame: 0.9 s over 1800 frames give 500. Dividing by frames_ is right
    // because a run without an error has played all of them.
    auto perFrame = [&](const UiRun& run) { return run.wallSeconds / frames_ * 1e6; };
    auto over = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
    // The plain overlays, uiRects and uiTexts come from the run with screens. noUiRects adds
    // rectangles and texts of the hidden run, and so shows whether hiding left anything in the
    // frame. uiMicrosPerFrame is a difference, not a ratio: 500 with screens and 320 without UI
    // give 180.
    out << nlohmann::json{{"type", "bench"},
                          {"name", "ui"},
                          {"buildings", map.housePositions.size()},
                          {"frames", frames_},
                          {"overlays", screens.overlays},
                          {"uiRects", screens.uiRects},
                          {"uiTexts", screens.uiTexts},
                          {"gameSeconds", screens.gameSeconds},
                          {"microsPerFrame", perFrame(screens)},
                          {"overlaysMicrosPerFrame", perFrame(overlays)},
                          {"overlaysUiRects", overlays.uiRects},
                          {"overlaysUiTexts", overlays.uiTexts},
                          {"noUiMicrosPerFrame", perFrame(none)},
                          {"noUiGameSeconds", none.gameSeconds},
                          {"noUiRects", none.uiRects + none.uiTexts},
                          {"screensOverNoUi", over(screens.wallSeconds, none.wallSeconds)},
                          {"overlaysOverNoUi", over(overlays.wallSeconds, none.wallSeconds)},
                          {"uiMicrosPerFrame", perFrame(screens) - perFrame(none)}}
               .dump()
        << "\n";
    return kExitOk;
}

}  // namespace Cli
