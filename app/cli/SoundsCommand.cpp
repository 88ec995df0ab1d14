/*
 * Maintains and inspects the sound table: Sync rewrites it to match its key list, Report measures
 * its clips, and Render saves one clip as a WAV file. Run chooses among them by the first
 * argument. Each action builds a world, then the resources on top of it, then the table; as locals
 * they are destroyed in reverse, so the world outlives what was built on it.
 */
#include "app/cli/SoundsCommand.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/WavFile.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "sound/SoundTable.h"

namespace Cli {
namespace {

struct ClipFigures {
    double seconds = 0, peakDb = -120, rmsDb = -120, seam = 0;
};

// Amplitude to decibels: 1.0 gives 0 and 0.5 about -6. Silence has no finite logarithm, so values
// at or below the cut-off return a fixed -120.
double Db(double linear) {
    return linear > 1e-9 ? 20.0 * std::log10(linear) : -120.0;
}

// Peak describes the clip as stored, while RMS includes the table volume: a volume of 0.5 lowers
// rmsDb by about 6 and leaves peakDb alone. An empty clip keeps the silent defaults, which also
// avoids dividing by zero.
ClipFigures Measure(const Engine::AudioClip& clip, float volume) {
    const auto& s = clip.Samples();
    ClipFigures f;
    f.seconds = clip.Length();
    double peak = 0, sum = 0;
    for (int16_t v : s) {
        // Dividing by 32768 maps the lowest 16-bit sample to exactly -1.
        const double x = v / 32768.0;
        peak = std::max(peak, std::fabs(x));
        sum += x * x;
    }
    f.peakDb = Db(peak);
    f.rmsDb = s.empty() ? -120 : Db(std::sqrt(sum / s.size()) * volume);
    // The step where the loop joins, as a share of full scale (0 for effects, which end silent).
    if (!s.empty()) f.seam = std::fabs(s.back() - s.front()) / 32768.0;
    return f;
}

int Sync(const std::filesystem::path& assets, bool check, std::ostream& out, std::ostream& err) {
    Engine::World world;
    Engine::Resources resources(world, assets);
    // Names only: sync must keep every entry, readable or not.
    auto table = TolvekSound::SoundTable::Load(resources, [](const std::string& name) {
        return std::make_shared<Engine::AudioClip>(name, 22050, std::vector<int16_t>{});
    });
    // Must be taken before Validate, which changes the settings in place. Comparing the two texts
    // tells whether anything needs writing.
    const std::string before = table.settings->ToJson();
    table.settings->Validate();
    const std::string after = table.settings->ToJson();
    if (before == after) {
        out << "The sound table follows its key list.\n";
        return kExitOk;
    }
    // With --check the file is left alone and a difference becomes exit status 1, which suits a
    // build step.
    if (check) {
        err << "The sound table differs from its key list: run `marchlines sounds sync`.\n";
        return kExitFindings;
    }
    const auto path = assets / (std::string(TolvekSound::kSoundTablePath) + ".json");
    std::ofstream file(path, std::ios::trunc);
    file << after;
    if (!file) {
        err << "Cannot write " << path.string() << "\n";
        return kExitFindings;
    }
    out << "Wrote " << path.string() << "\n";
    return kExitOk;
}

int Report(const std::filesystem::path& assets, bool json, std::ostream& out, std::ostream& err) {
    Engine::World world;
    Engine::Resources resources(world, assets);
    auto table = TolvekSound::SoundTable::Load(resources);
    const auto& sounds = table.settings->Sounds();
    // Adds up power rather than decibels, because decibel values cannot be averaged directly.
    std::map<std::string, std::pair<double, int>> groups;  // power sum, count
    int findings = 0;
    double renderSeconds = 0;
    // The heading is left out in JSON mode, where each output line must parse on its own.
    if (!json)
        out << fmt::format("{:<24} {:>2} {:<24} {:>6} {:>7} {:>7} {:>6}\n", "key", "#", "clip",
                           "sec", "peak dB", "RMS dB", "seam");
    for (std::size_t k = 0; k < sounds.Count(); ++k) {
        const auto& audio = sounds.Values()[k];
        // A key without audio is skipped silently, whereas an entry that lacks its clip counts as
        // a finding.
        if (!audio) continue;
        for (std::size_t i = 0; i < audio->audioClip.size(); ++i) {
            const auto& entry = audio->audioClip[i];
            if (!entry.audioClip) {
                err << sounds.Keys()[k] << " #" << i << ": no clip\n";
                ++findings;
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            // Called for its cost alone, with the result dropped. Measure asks for the samples
            // again outside the timed stretch, so its arithmetic stays out of the total.
            entry.audioClip->Samples();
            renderSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const ClipFigures f = Measure(*entry.audioClip, entry.volume);
            const bool music = entry.audioClip->IsLoop();
            auto& g = groups[music ? "music" : "effects"];
            // Turns decibels back into mean square: -20 becomes 0.01 and -30 becomes 0.001.
            g.first += std::pow(10.0, f.rmsDb / 10.0);
            g.second += 1;
            // The hundredth of a decibel of slack lets a clip levelled at -1 pass despite
            // rounding. A peak sample of 30000 is about -0.77 dB and is reported.
            if (f.peakDb > -0.99) {
                err << entry.audioClip->Name() << ": peak above -1 dBFS\n";
                ++findings;
            }
            if (json) {
                // The ordered variant keeps the fields as inserted; the default JSON type would
                // sort them by name.
                nlohmann::ordered_json j;
                j["key"] = sounds.Keys()[k];
                j["index"] = i;
                j["clip"] = entry.audioClip->Name();
                j["seconds"] = std::round(f.seconds * 1000) / 1000;
                j["peakDb"] = std::round(f.peakDb * 10) / 10;
                j["rmsDb"] = std::round(f.rmsDb * 10) / 10;
                j["seam"] = std::round(f.seam * 10000) / 10000;
                out << j.dump() << "\n";
            } else {
                out << fmt::format("{:<24} {:>2} {:<24} {:>6.2f} {:>7.1f} {:>7.1f} {:>6.4f}\n",
                                   sounds.Keys()[k], i, entry.audioClip->Name(), f.seconds,
                                   f.peakDb, f.rmsDb, f.seam);
            }
        }
    }
    if (!json) {
        // Groups exist only once a clip was added, so the count is at least 1. The root turns mean
        // power back into an amplitude for Db: powers 0.01 and 0.001 average 0.0055, which prints
        // as -22.6 dB.
        for (const auto& [name, g] : groups)
            out << fmt::format("{} RMS (at table volume, power mean): {:.1f} dB over {} clips\n",
                               name, Db(std::sqrt(g.first / g.second)), g.second);
        out << fmt::format("synthesis of every clip: {:.0f} ms\n", renderSeconds * 1000);
    }
    return findings ? kExitFindings : kExitOk;
}

int Render(const std::filesystem::path& assets, const std::vector<std::string>& args,
           std::ostream& out, std::ostream& err) {
    // The list still holds the action word at position 0, so the key is at 1, the output file at 2
    // and the optional index at 3.
    if (args.size() < 3) {
        err << "usage: marchlines sounds render KEY OUT.wav [INDEX]\n";
        return kExitUsage;
    }
    Engine::World world;
    Engine::Resources resources(world, assets);
    auto table = TolvekSound::SoundTable::Load(resources);
    const auto* audio = table.settings->Sounds().Get(args[1]);
    const int index = args.size() > 3 ? std::atoi(args[3].c_str()) : 0;
    // The order matters: the key must exist and the index be in range before the entry is touched.
    // The size is cast to int so that the comparison stays signed.
    if (!audio || index < 0 || index >= static_cast<int>(audio->audioClip.size()) ||
        !audio->audioClip[index].audioClip) {
        err << "No clip for " << args[1] << " #" << index << "\n";
        return kExitFindings;
    }
    const auto& clip = *audio->audioClip[index].audioClip;
    std::ofstream file(args[2], std::ios::binary | std::ios::trunc);
    file << Engine::EncodeWav(clip.Samples(), clip.SampleRate());
    if (!file) {
        err << "Cannot write " << args[2] << "\n";
        return kExitFindings;
    }
    out << fmt::format("{}: {} ({:.2f} s) -> {}\n", args[1], clip.Name(), clip.Length(), args[2]);
    return kExitOk;
}

}  // namespace

void SoundsCommand::DeclareOptions(OptionSet& options) {
    options.Values("args", args_, "sync | report | render KEY OUT.wav [INDEX]");
    options.Flag("--check", check_, "sync: only tell whether the table would change");
}

int SoundsCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    // Without arguments the command reports, which writes no files.
    const std::string action = args_.empty() ? "report" : args_[0];
    if (action == "sync") return Sync(common.assets, check_, out, err);
    if (action == "report") return Report(common.assets, common.json, out, err);
    if (action == "render") return Render(common.assets, args_, out, err);
    err << "unknown action '" << action << "': sync, report or render\n";
    return kExitUsage;
}

}  // namespace Cli
