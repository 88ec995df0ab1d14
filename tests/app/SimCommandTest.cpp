/*
 * Runs the sim and bench commands inside the test process and checks the exit status and the JSON
 * lines they print. Each test hands its arguments to Invoke, which adds the program name and
 * assets option, captures both streams and parses each output line. The sim tests cover wins,
 * losses, timeouts and refused arguments; the bench tests check how the reported numbers relate to
 * each other and not how fast the machine is. One test skips the command line and compares the two
 * generated benchmark maps directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/CommandLine.h"
#include "app/cli/CommandRegistry.h"
#include "app/scenario/StressMap.h"

namespace {

const std::string kAssets = MARCHLINES_ASSETS_DIR;

struct Result {
    int status;
    std::vector<nlohmann::json> lines;
    std::string err;
};

// The argument list is a copy, so a caller can still read its own one afterwards. The assets
// option goes before the command word here, which works because it belongs to the whole program
// and not to a single command.
Result Invoke(std::vector<std::string> args) {
    args.insert(args.begin(), {"marchlines", "--assets", kAssets});
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const Cli::CommandRegistry registry = Cli::BuiltInCommands();
    const int status =
        Cli::RunCommandLine(registry, static_cast<int>(argv.size()), argv.data(), out, err);
    Result result{status, {}, err.str()};
    std::istringstream in(out.str());
    // Any output line that is not JSON throws and fails the test, so this also checks that nothing
    // else is written to standard output.
    for (std::string line; std::getline(in, line);)
        result.lines.push_back(nlohmann::json::parse(line));
    return result;
}

TEST(SimCommand, GreedyBotWinsTheFirstLevel) {
    // No bot is named, so this also shows that one plays by default: the gesture count below must
    // be above zero.
    const Result result =
        Invoke({"sim", "--map", "LevelView 1", "--seconds", "200", "--expect", "win"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& line = result.lines[0];
    EXPECT_EQ(line["outcome"], "Win");
    EXPECT_EQ(line["passed"], true);
    EXPECT_GT(line["gestures"].get<int>(), 0);
    // The win must come before the time limit, not at it.
    EXPECT_LT(line["gameSeconds"].get<double>(), 200.0);
}

TEST(SimCommand, IdleHumanLosesToAnAttackingComputer) {
    // Both maps have an attacking computer player; --map may be repeated.
    const Result result = Invoke({"sim", "--map", "LevelView 1", "--map", "LevelView 3", "--bot",
                                  "none", "--seconds", "90", "--expect", "lose"});
    EXPECT_EQ(result.status, 0) << result.err;
    // One line for each map, in the order they were given. The single exit status covers both, so
    // it is 0 only because both expectations were met.
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0]["map"], "LevelView 1");
    EXPECT_EQ(result.lines[1]["map"], "LevelView 3");
    for (const nlohmann::json& line : result.lines) {
        EXPECT_EQ(line["outcome"], "Lose") << line.dump();
        EXPECT_EQ(line["gestures"], 0);
    }
}

TEST(SimCommand, UnmetExpectationAndTimeoutExitWithFindings) {
    // The run itself completes, so an unmet expectation exits with 1; status 2 is kept for
    // requests that cannot be run.
    const Result lost = Invoke({"sim", "--map", "LevelView 1", "--bot", "none", "--expect", "win"});
    EXPECT_EQ(lost.status, 1);
    ASSERT_EQ(lost.lines.size(), 1u);
    EXPECT_EQ(lost.lines[0]["passed"], false);

    // Two seconds are too short for a decision, and an undecided level does not count as lost.
    const Result undecided = Invoke(
        {"sim", "--map", "LevelView 1", "--bot", "none", "--seconds", "2", "--expect", "lose"});
    EXPECT_EQ(undecided.status, 1);
    ASSERT_EQ(undecided.lines.size(), 1u);
    EXPECT_EQ(undecided.lines[0]["outcome"], "Timeout");
}

TEST(SimCommand, TimeScaleTakesHalfTheFramesAtTwice) {
    const Result result = Invoke(
        {"sim", "--map", "LevelView 1", "--bot", "none", "--seconds", "4", "--time-scale", "2"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& line = result.lines[0];
    EXPECT_EQ(line["timeScale"], 2.0);
    // 60 frames a real second, two game seconds each.
    EXPECT_NEAR(line["frames"].get<double>(), line["gameSeconds"].get<double>() * 30.0, 3.0);
}

TEST(SimCommand, RefusesUnusableRequests) {
    // Each row needs at least three entries, because the failure message below reads args[1] and
    // args[2].
    const std::vector<std::vector<std::string>> cases = {
        {"sim", "--bot", "clever"},
        {"sim", "--expect", "draw"},
        {"sim", "--seeds", "0"},
        {"sim", "--map", "No Such Map"},
        {"bench", "everything"},
        {"bench", "sim", "--seconds", "0"},
        {"bench", "special", "--seconds", "0"},
        {"bench", "ui", "--frames", "0"},
        {"bench", "ui", "--frames", "100000"},
        {"sim", "--time-scale", "0"},
        {"sim", "--time-scale", "fast"},
    };
    for (const auto& args : cases) {
        const Result result = Invoke(args);
        EXPECT_EQ(result.status, 2) << args[1] << " " << args[2];
        EXPECT_FALSE(result.err.empty());
        // A refused request must leave standard output empty, so a script reading it never sees a
        // partial result.
        EXPECT_TRUE(result.lines.empty());
    }
}

TEST(BenchCommand, ReportsTheGameAndTheKernelAtTheSameWarriorCount) {
    const Result result = Invoke({"bench", "sim", "--seconds", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& line = result.lines[0];
    EXPECT_EQ(line["houses"], 32);
    // The run stops on a whole frame, so it may pass the asked time slightly.
    EXPECT_GE(line["gameSeconds"].get<double>(), 3.0);
    EXPECT_GT(line["peakWarriors"].get<int>(), 0);
    // The kernel is measured with as many spheres as the game had warriors at its peak, so the two
    // rates describe the same load. The rates themselves depend on the machine and are only
    // required to be positive.
    EXPECT_EQ(line["kernelSpheres"], line["peakWarriors"]);
    EXPECT_GT(line["gameRate"].get<double>(), 0.0);
    EXPECT_GT(line["kernelRate"].get<double>(), 0.0);
}

// The plain map is the special one with every special building a house in its place.
TEST(BenchCommand, SpecialMapAndItsPlainTwinDifferOnlyInTheSpecials) {
    const nlohmann::json special = nlohmann::json::parse(Scenario::BuildSpecialMap(false).json);
    const nlohmann::json plain = nlohmann::json::parse(Scenario::BuildSpecialMap(true).json);
    const nlohmann::json& buildings = special["buildings"];
    // The loop pairs buildings by index, so the lists must have the same length, and a building
    // must keep its place in both maps.
    ASSERT_EQ(buildings.size(), plain["buildings"].size());
    std::map<std::string, int> kinds;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const nlohmann::json& b = buildings[i];
        const nlohmann::json& twin = plain["buildings"][i];
        // A kind seen for the first time starts at zero, so no setup is needed.
        ++kinds[b["kind"].get<std::string>()];
        EXPECT_EQ(twin["kind"], "House");
        for (const char* key : {"id", "owner", "position", "startLevel", "maxLevel"})
            EXPECT_EQ(b[key], twin[key]) << b["id"] << " " << key;
        if (b["kind"] == "Fortess") EXPECT_EQ(b["turrets"].size(), 6u);
    }
    // Comparing the whole map also catches an unexpected kind. The counts add up to 97 buildings:
    // 72 houses and 25 special ones.
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"Fortess", 1}, {"House", 72}, {"RocketTower", 8}, {"Tower", 16}}));
    // The plain map must leave these keys out altogether; an empty list would fail too.
    for (const char* items : {"mines", "walls", "sheepHerds"}) {
        EXPECT_FALSE(special[items].empty()) << items;
        EXPECT_FALSE(plain.contains(items)) << items;
    }
    EXPECT_EQ(special["players"], plain["players"]);
}

TEST(BenchCommand, SpecialSaysWhetherBothRunsLastedTheAskedSeconds) {
    const Result result = Invoke({"bench", "special", "--seconds", "2"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& line = result.lines[0];
    EXPECT_EQ(line["seconds"], 2);
    // The two flags are separate, so a run that ended early on just one of the maps is visible and
    // does not quietly distort the ratio.
    EXPECT_EQ(line["reachedSeconds"], true);
    EXPECT_EQ(line["plainReachedSeconds"], true);
    EXPECT_GT(line["peakWarriors"].get<int>(), 0);
    EXPECT_GT(line["plainPeakWarriors"].get<int>(), 0);
    EXPECT_GT(line["specialOverPlain"].get<double>(), 0.0);
}

TEST(BenchCommand, MeasuresTheLevelScreenAgainstNoUiOnTheSameMap) {
    const Result result = Invoke({"bench", "ui", "--frames", "20"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& line = result.lines[0];
    EXPECT_EQ(line["buildings"], 40);
    // One overlay for each building, each with at least one text, hence the lower bound of 40
    // below.
    EXPECT_EQ(line["overlays"], 40);
    EXPECT_GE(line["uiTexts"].get<int>(), 40);
    // Zero rectangles confirm that the comparison run really had no user interface.
    EXPECT_EQ(line["noUiRects"], 0);
    // Both runs must cover the same game time, otherwise the ratio below would compare different
    // amounts of play.
    EXPECT_EQ(line["gameSeconds"], line["noUiGameSeconds"]);
    EXPECT_GT(line["screensOverNoUi"].get<double>(), 0.0);
}

}  // namespace
