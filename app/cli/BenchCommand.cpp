#include "app/cli/BenchCommand.h"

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
    if (what_ != "sim") {
        err << "marchlines bench: say bench sim\n";
        return kExitUsage;
    }
    if (seconds_ < 1) {
        err << "marchlines bench sim: --seconds must be at least 1\n";
        return kExitUsage;
    }
    const Scenario::StressMap map = Scenario::BuildStressMap();
    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path(ec) / "marchlines-bench-stress.json";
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
    setup.configOverrides = R"({"settings_sound_default_value":1,"settings_music_default_value":1})";
    Scenario::SimulationOptions silentOptions = options;
    silentOptions.silent = true;
    const Scenario::SimulationResult silent = Scenario::Simulate(setup, common.assets, silentOptions);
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

}  // namespace Cli
