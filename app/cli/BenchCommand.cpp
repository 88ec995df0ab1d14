#include "app/cli/BenchCommand.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "app/scenario/Simulation.h"
#include "app/scenario/StressMap.h"
#include "app/scenario/TriggerKernel.h"
#include "engine/core/Time.h"

namespace Cli {
namespace {

// Half a game second between two warrior counts.
constexpr std::uint64_t kCountEvery = 25;

double Rate(double gameSeconds, double wallSeconds) {
    return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

}  // namespace

void BenchCommand::DeclareOptions(OptionSet& options) {
    options.Value("what", what_, "sim");
    options.Value("--seconds", seconds_, "Game seconds to simulate");
}

int BenchCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (what_ == "special") return RunSpecial(common, out, err);
    if (what_ != "sim") {
        err << "marchlines bench: say bench sim or bench special\n";
        return kExitUsage;
    }
    if (seconds_ < 1) {
        err << "marchlines bench sim: --seconds must be at least 1\n";
        return kExitUsage;
    }
    const Scenario::StressMap map = Scenario::BuildStressMap();
    std::error_code ec;
    // One file per process: runs side by side (ctest -j, two checkouts) must not share it.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path(ec) /
        ("marchlines-bench-stress-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << map.json;
        if (ec || !stream.flush()) {
            err << "marchlines bench sim: cannot write " << file.string() << "\n";
            return kExitUsage;
        }
    }

    Scenario::Setup setup;
    setup.map = "Stress";
    setup.mapFile = file;
    // One fixed step a frame, as a fast-forwarded game would run.
    setup.frameTime = Engine::Time::kFixedDeltaTime;
    Scenario::SimulationOptions options;
    options.bot = Scenario::BotKind::Greedy;
    options.seconds = seconds_;
    options.countEvery = kCountEvery;
    // Sound on, so the recording backend has work: it is measured against no sound at all.
    setup.configOverrides =
        R"({"settings_sound_default_value":1,"settings_music_default_value":1})";
    Scenario::SimulationOptions silentOptions = options;
    silentOptions.silent = true;
    const Scenario::SimulationResult silent =
        Scenario::Simulate(setup, common.assets, silentOptions);
    const Scenario::SimulationResult game = Scenario::Simulate(setup, common.assets, options);
    std::filesystem::remove(file, ec);
    if (!game.error.empty()) {
        err << "marchlines bench sim: " << game.error << "\n";
        return kExitUsage;
    }

    const Scenario::KernelResult kernel = Scenario::RunTriggerKernel(
        map.housePositions, game.peakWarriors, game.gameSeconds > 0.0 ? game.gameSeconds : 1.0);
    const double gameRate = Rate(game.gameSeconds, game.wallSeconds);
    const double kernelRate = Rate(kernel.gameSeconds, kernel.wallSeconds);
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
    auto play = [&](bool plain, Scenario::SimulationResult& result) {
        std::error_code ec;
        const std::filesystem::path file =
            std::filesystem::temp_directory_path(ec) /
            ("marchlines-bench-special-" + std::to_string(::getpid()) + (plain ? "p" : "s") +
             ".json");
        {
            std::ofstream stream(file, std::ios::binary | std::ios::trunc);
            stream << Scenario::BuildSpecialMap(plain).json;
            if (ec || !stream.flush()) return false;
        }
        Scenario::Setup setup;
        setup.map = "Special";
        setup.mapFile = file;
        setup.frameTime = Engine::Time::kFixedDeltaTime;
        Scenario::SimulationOptions options;
        options.bot = Scenario::BotKind::Greedy;
        options.seconds = seconds_;
        options.countEvery = kCountEvery;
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
    out << nlohmann::json{{"type", "bench"},
                          {"name", "special"},
                          {"gameSeconds", special.gameSeconds},
                          {"outcome", special.outcome},
                          {"peakWarriors", special.peakWarriors},
                          {"wallSeconds", special.wallSeconds},
                          {"gameRate", Rate(special.gameSeconds, special.wallSeconds)},
                          {"plainGameSeconds", plain.gameSeconds},
                          {"plainPeakWarriors", plain.peakWarriors},
                          {"plainWallSeconds", plain.wallSeconds},
                          {"plainGameRate", Rate(plain.gameSeconds, plain.wallSeconds)},
                          {"specialOverPlain", plainCost > 0.0 ? specialCost / plainCost : 0.0}}
               .dump()
        << "\n";
    return kExitOk;
}

}  // namespace Cli
