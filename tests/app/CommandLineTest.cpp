/*
 * Runs the command line inside the test process and checks its exit status and text. Invoke passes
 * the arguments to the built-in commands with string streams for output and errors, and JsonLines
 * splits machine-readable output into documents. The expected statuses are 0 for success, 1 for a
 * failed map check and 2 for a usage error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/CommandLine.h"
#include "app/cli/CommandRegistry.h"
#include "tests/game/levels/MapFixtures.h"
#include "tests/fixtures/TempDir.h"

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result Invoke(std::vector<std::string> args) {
    // Stands in for the program name that argv[0] holds, so tests list only the real arguments.
    args.insert(args.begin(), "marchlines");
    std::vector<const char*> argv;
    // The pointers refer to the strings in args, which must not change until the run is over.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const Cli::CommandRegistry registry = Cli::BuiltInCommands();
    const int status =
        Cli::RunCommandLine(registry, static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // parse throws on a line that is not a whole JSON document, which fails the calling test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(CommandLine, RegistryHoldsEachCommandOnce) {
    const Cli::CommandRegistry registry = Cli::BuiltInCommands();
    for (const char* name : {"levels", "check-maps", "scenario", "replay"})
        EXPECT_NE(registry.Find(name), nullptr);
    EXPECT_EQ(registry.Find("rewind"), nullptr);
}

TEST(CommandLine, LevelsPrintsOneLinePerIndex) {
    // With 3 tutorials and 179 regular levels, indexes 0 to 181 cover the list once, so 182 starts
    // again at the first regular level.
    const Result r = Invoke({"levels", "--assume-present", "--from", "182", "--count", "2",
                             "--assets", MARCHLINES_ASSETS_DIR});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("182\tLevelView 1\tregular\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("183\tLevelView 2\tregular next-round\n"), std::string::npos) << r.out;
}

TEST(CommandLine, CheckMapsStatusAndJsonLines) {
    TempDir dir;
    nlohmann::json broken = ValidMap();
    broken["buildings"][0]["startLevel"] = 99;
    WriteFile(dir / "Levels/Broken.json", broken.dump());

    const Result failing = Invoke({"--json", "check-maps", "--assets", dir.Path().string()});
    EXPECT_EQ(failing.status, 1);
    const auto lines = JsonLines(failing.out);
    // One line for the single problem, then one for the summary.
    ASSERT_EQ(lines.size(), 2u) << failing.out;
    EXPECT_EQ(lines[0]["file"], (dir / "Levels/Broken.json").string());
    EXPECT_EQ(lines[0]["path"], "/buildings/0/startLevel");
    EXPECT_EQ(lines[1]["passed"], false);

    const Result passing = Invoke({"check-maps", "--assets", MARCHLINES_ASSETS_DIR});
    EXPECT_EQ(passing.status, 0) << passing.out;
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    // In turn: no command, a command without its argument, a number that does not parse and an
    // unknown log level.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"replay"}, {"levels", "--from", "x"}, {"--log-level", "loud", "levels"}})
        EXPECT_EQ(Invoke(args).status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(Invoke({"--help"}).status, 0);
}

}  // namespace
