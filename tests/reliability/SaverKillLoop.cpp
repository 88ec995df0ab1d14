// Two copies of the game saving into one data folder, both killed at random moments; after
// each run the store must read back whole, unharmed, and hold at least the last save the
// owning copy was told had succeeded. While they run, a reader checks that the file is never
// a mix of two saves.
//   saver_kill_loop [--runs N] [--seed S]      exit 0 when every run held, 1 otherwise

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/prefs/FilePreferencesStorage.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/util/Log.h"

namespace {

constexpr std::int64_t kRefused = -1;

// The record a save carries: who wrote it and which save it was, repeated so a torn or mixed
// file shows.
std::string Record(int copy, std::int64_t save) {
    std::string unit = std::to_string(copy) + ":" + std::to_string(save) + ";";
    std::string text;
    while (text.size() < 4096) text += unit;
    return text;
}

[[noreturn]] void Saver(const std::filesystem::path& dir, int copy, int ackFd) {
    Engine::Preferences prefs = Engine::OpenFilePreferences(dir);
    bool toldRefused = false;
    for (std::int64_t save = 1;; ++save) {
        prefs.SetInt("Copy", copy);
        prefs.SetString("Save", std::to_string(save));
        prefs.SetString("Record", Record(copy, save));
        if (prefs.Save()) {
            if (::write(ackFd, &save, sizeof save) != sizeof save) ::_exit(3);
        } else if (!toldRefused) {
            toldRefused = true;
            const std::int64_t refused = kRefused;
            if (::write(ackFd, &refused, sizeof refused) != sizeof refused) ::_exit(3);
        }
    }
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What is wrong with a store text, or empty when it is one whole save.
std::string Judge(const std::string& text, int* copy = nullptr, std::int64_t* save = nullptr) {
    if (text.empty()) return "empty";
    auto storage = std::make_unique<Engine::MemoryPreferencesStorage>(text);
    auto* raw = storage.get();
    Engine::Preferences prefs(std::move(storage));
    if (raw->SetAsideText()) return "damaged";
    const int c = prefs.GetInt("Copy", -1);
    const std::string s = prefs.GetString("Save");
    if (c < 0 || s.empty()) return "incomplete";
    if (prefs.GetString("Record") != Record(c, std::stoll(s))) return "mixed";
    if (copy) *copy = c;
    if (save) *save = std::stoll(s);
    return {};
}

struct Totals {
    int runs = 0, empty = 0, damaged = 0, lost = 0, mixedReads = 0, reads = 0, bothOwned = 0,
        refusedSeen = 0;
    std::int64_t saves = 0;
};

bool RunOnce(std::mt19937_64& rng, Totals& totals) {
    char pattern[] = "/tmp/marchlines-kill-XXXXXX";
    if (!::mkdtemp(pattern)) return false;
    const std::filesystem::path dir = pattern;
    int pipes[2][2];
    pid_t pids[2];
    for (int copy = 0; copy < 2; ++copy) {
        if (::pipe(pipes[copy]) != 0) return false;
        pids[copy] = ::fork();
        if (pids[copy] == 0) {
            ::close(pipes[copy][0]);
            Saver(dir, copy, pipes[copy][1]);
        }
        ::close(pipes[copy][1]);
    }
    // Kill after a random number of acknowledged saves, so the kill lands at a random point
    // of the next one.
    const int killAfter = std::uniform_int_distribution<int>(1, 40)(rng);
    std::int64_t lastAck[2] = {0, 0};
    bool refused[2] = {false, false};
    int acks = 0;
    while (acks < killAfter) {
        pollfd fds[2] = {{pipes[0][0], POLLIN, 0}, {pipes[1][0], POLLIN, 0}};
        if (::poll(fds, 2, 10000) <= 0) break;
        for (int copy = 0; copy < 2; ++copy) {
            if (!(fds[copy].revents & (POLLIN | POLLHUP))) continue;
            std::int64_t value = 0;
            if (::read(pipes[copy][0], &value, sizeof value) != sizeof value) continue;
            if (value == kRefused) {
                refused[copy] = true;
            } else {
                lastAck[copy] = value;
                ++acks;
            }
        }
        // A reader beside the writers.
        const auto file = dir / Engine::FilePreferencesStorage::kFileName;
        if (std::filesystem::exists(file)) {
            ++totals.reads;
            const std::string verdict = Judge(ReadText(file));
            if (!verdict.empty() && verdict != "empty") ++totals.mixedReads;
        }
    }
    const bool firstFirst = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
    ::kill(pids[firstFirst ? 0 : 1], SIGKILL);
    ::kill(pids[firstFirst ? 1 : 0], SIGKILL);
    for (int copy = 0; copy < 2; ++copy) {
        // Acknowledgements written just before the kill still count.
        std::int64_t value = 0;
        while (::read(pipes[copy][0], &value, sizeof value) == sizeof value)
            if (value == kRefused)
                refused[copy] = true;
            else
                lastAck[copy] = value;
        ::close(pipes[copy][0]);
        ::waitpid(pids[copy], nullptr, 0);
    }
    ++totals.runs;
    totals.refusedSeen += refused[0] || refused[1];
    if (lastAck[0] > 0 && lastAck[1] > 0) ++totals.bothOwned;
    totals.saves += lastAck[0] + lastAck[1];

    const auto file = dir / Engine::FilePreferencesStorage::kFileName;
    bool held = true;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            ++totals.damaged;
            held = false;
        }
    const int owner = lastAck[0] > 0 ? 0 : 1;
    if (lastAck[owner] > 0) {
        int copy = -1;
        std::int64_t save = 0;
        const std::string verdict =
            std::filesystem::exists(file) ? Judge(ReadText(file), &copy, &save) : "empty";
        if (verdict == "empty") {
            ++totals.empty;
            held = false;
        } else if (!verdict.empty()) {
            ++totals.damaged;
            held = false;
        } else if (copy != owner || save < lastAck[owner]) {
            ++totals.lost;
            held = false;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return held;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 50;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    Engine::Log::SetLevel(Engine::LogLevel::Off);  // damage is counted, not logged
    std::mt19937_64 rng(seed);
    Totals totals;
    int failed = 0;
    for (int run = 0; run < runs; ++run)
        if (!RunOnce(rng, totals)) ++failed;
    std::printf(
        "runs %d, acknowledged saves %lld, empty stores %d, damaged %d, lost saves %d, "
        "reads %d of which mixed %d, runs where both copies saved %d, runs where the second "
        "copy was refused %d\n",
        totals.runs, static_cast<long long>(totals.saves), totals.empty, totals.damaged,
        totals.lost, totals.reads, totals.mixedReads, totals.bothOwned, totals.refusedSeen);
    const bool ok = failed == 0 && totals.mixedReads == 0 && totals.bothOwned == 0;
    return ok ? 0 : 1;
}
