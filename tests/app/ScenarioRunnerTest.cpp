/*
 * Runs scenario documents against the real game assets, checks the errors given for malformed
 * documents, and tests the hash used to compare game states. A document is parsed into a setup and
 * a list of steps; a Runner is built from the setup and must be opened before RunTimeline plays
 * the steps and returns a report. Problems surface at three stages: parsing refuses bad fields,
 * opening refuses bad maps or overrides, and the timeline reports unknown buildings and unmet
 * expectations. The helpers at the top cover that path, while tests that look inside the game keep
 * their own Runner.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenario/Runner.h"
#include "app/scenario/ScenarioFile.h"
#include "app/scenario/StateHash.h"
#include "app/scenario/Timeline.h"
#include "engine/core/World.h"
#include "game/houses/Building.h"
#include "game/levels/LevelController.h"
#include "tests/fixtures/TempDir.h"

using namespace Scenario;

namespace {

const std::filesystem::path kAssets = MARCHLINES_ASSETS_DIR;
const std::filesystem::path kScenarios = kAssets / ".." / "tests" / "scenarios";

// Lets a test write its scenario as nested JSON values, yet still sends it through the text
// parser, so the same field checks apply as for a file on disk.
ScenarioDocument Parse(const nlohmann::json& document) {
    std::string error;
    auto scenario = ParseScenario(document.dump(), kScenarios, error);
    EXPECT_TRUE(scenario.has_value()) << error;
    return scenario.value_or(ScenarioDocument{});
}

// Each call builds a new Runner, so scenarios share no game state. When opening fails, the failure
// is recorded and an empty report returned, because ASSERT cannot be used in a function with a
// return value.
TimelineReport RunScenario(const ScenarioDocument& scenario) {
    Runner runner(scenario.setup, kAssets);
    std::string error;
    if (!runner.Open(error)) {
        ADD_FAILURE() << error;
        return {};
    }
    return RunTimeline(runner, scenario.steps);
}

// Accepts a report without checks, so a caller that needs proof that something was checked must
// test for that itself, as ExpectScenarioPasses does.
void ExpectAllPass(const TimelineReport& report) {
    EXPECT_EQ(report.error, "");
    for (const CheckResult& check : report.checks) EXPECT_TRUE(check.passed) << CheckLine(check);
}

// The ASSERT leaves only this function, so a caller looping over names goes on to the next one
// after a failed load. The trace puts the file name into each failure message.
void ExpectScenarioPasses(const char* name) {
    SCOPED_TRACE(name);
    std::string error;
    const auto scenario = LoadScenario(kScenarios / name, error);
    ASSERT_TRUE(scenario) << error;
    const TimelineReport report = RunScenario(*scenario);
    EXPECT_FALSE(report.checks.empty());
    ExpectAllPass(report);
}

TEST(ScenarioRunner, AWayToANeutralHouseSendsWarriors) {
    ExpectScenarioPasses("way-to-neutral.json");
}

TEST(ScenarioRunner, CapturesAndWinsOnShippedMaps) {
    for (const char* name : {"capture-neutral.json", "win-tutorial.json"}) {
        ExpectScenarioPasses(name);
    }
}

TEST(ScenarioRunner, TheGestureGoesThroughPointerInputOnly) {
    Scenario::Setup setup;
    setup.map = "LevelView 1";
    Runner runner(setup, kAssets);
    std::string error;
    ASSERT_TRUE(runner.Open(error)) << error;
    // Lookups work as soon as the Runner is open, before any frame has been stepped. An unknown
    // name gives a null pointer.
    ASSERT_NE(runner.FindBuilding("h1"), nullptr);
    EXPECT_EQ(runner.FindBuilding("nope"), nullptr);
    EXPECT_NE(runner.FindPlayer("human"), nullptr);

    const TimelineReport report = RunTimeline(
        runner,
        Parse({{"map", "LevelView 1"}, {"steps", {{{"connect", {"h1", "h2"}}, {"frames", 5}}}}})
            .steps);
    EXPECT_EQ(report.error, "");
    // Press, five moves, release: one event a frame, all in screen pixels.
    ASSERT_EQ(runner.Events().size(), 7u);
    EXPECT_EQ(runner.Events().front().type, InputEvent::Type::Down);
    EXPECT_EQ(runner.Events().back().type, InputEvent::Type::Up);
    // Nothing was stepped before the gesture, so its seven events must fall on frames 0 to 6
    // without a gap or two in one frame.
    for (std::size_t i = 0; i < runner.Events().size(); ++i) EXPECT_EQ(runner.Events()[i].frame, i);
    EXPECT_EQ(runner.FindBuilding("h1")->AddedWays().Count(), 1u);
}

TEST(ScenarioRunner, WithoutStartingTheLevelGesturesDoNothingUntilAStartStep) {
    // The same gesture is made before and after the start step. The first leaves the house with 0
    // ways and the second gives it 1, so the difference can only come from starting the level.
    const ScenarioDocument scenario =
        Parse({{"map", "LevelView 1"},
               {"start", false},
               {"steps",
                {{{"expect", {{"levelState", "Loaded"}}}},
                 {{"connect", {"h1", "h2"}}},
                 {{"expect", {{"building", "h1"}, {"ways", 0}}}},
                 nlohmann::json::object({{"start", true}}),
                 {{"connect", {"h1", "h2"}}},
                 {{"expect", {{"building", "h1"}, {"ways", 1}, {"levelState", "Started"}}}}}}});
    ExpectAllPass(RunScenario(scenario));
}

TEST(ScenarioRunner, AFailedExpectationReportsTheActualValue) {
    // Two expectations in the first step and one in each of the others make four checks. Only the
    // level of h2 holds, which leaves three failures, and a failed check does not stop the steps
    // after it.
    const ScenarioDocument scenario =
        Parse({{"map", "LevelView 1"},
               {"steps",
                {{{"expect", {{"building", "h2"}, {"ownerKind", "Player"}, {"level", 5}}}},
                 {{"expect", {{"player", "red"}, {"warriors", {{"min", 100}}}}}, {"within", 0.5}},
                 {{"expect", {{"building", "zz"}, {"level", 1}}}}}}});
    const TimelineReport report = RunScenario(scenario);
    // Unmet expectations are kept in the checks; the error is for a timeline that could not go on.
    EXPECT_EQ(report.error, "");
    ASSERT_EQ(report.checks.size(), 4u);
    EXPECT_EQ(report.Failed(), 3);
    // The checks of a step come in the order of their names.
    EXPECT_EQ(report.checks[0].field, "level");
    EXPECT_TRUE(report.checks[0].passed);
    const auto line = nlohmann::json::parse(CheckLine(report.checks[1]));
    EXPECT_EQ(line["subject"], "h2");
    EXPECT_EQ(line["field"], "ownerKind");
    EXPECT_EQ(line["expected"], "Player");
    EXPECT_EQ(line["actual"], "Neutral");
    EXPECT_EQ(line["passed"], false);
    // "within" kept stepping for its half second before it gave up.
    EXPECT_EQ(report.checks[2].frame, 30u);
    // Asking about a building that does not exist is an ordinary failed check with no value to
    // show. A gesture at such a building ends the run instead, as the next test shows.
    EXPECT_EQ(report.checks[3].actual, "null");
}

TEST(ScenarioRunner, AGestureAtAnUnknownBuildingStopsTheTimeline) {
    const TimelineReport report = RunScenario(
        Parse({{"map", "LevelView 1"},
               {"steps", {{{"press", "h9"}}, {{"expect", {{"levelState", "Started"}}}}}}}));
    // Parsing accepts the name because it does not look into the map; only the running step finds
    // that h9 is missing.
    EXPECT_NE(report.error.find("step 0: no building \"h9\""), std::string::npos) << report.error;
    // The expectation in the second step would have left a check, so an empty list proves that it
    // was not reached.
    EXPECT_TRUE(report.checks.empty());
}

TEST(ScenarioRunner, AMapFromAFilePlaysUnderItsOwnName) {
    TempDir dir;
    // A copy of a shipped map under a new name, so the building ids used in the steps are known to
    // exist.
    const std::string map = ReadFile(kAssets / "Levels" / "3TutorLevel.json");
    WriteFile(dir / "maps/Custom.json", map);
    // Valid JSON but not a usable level. This separates the two stages: the scenario still parses,
    // and the fault appears when the Runner opens it.
    WriteFile(dir / "maps/Broken.json", "{\"format\": 1}");
    const nlohmann::json steps = {{{"connect", {"p1", "n1"}}},
                                  {{"expect", {{"building", "p1"}, {"ways", 1}}}}};

    std::string error;
    // A mapFile is looked up relative to the directory given here, and the file name without its
    // extension becomes the map name.
    auto scenario =
        ParseScenario(nlohmann::json{{"mapFile", "maps/Custom.json"}, {"steps", steps}}.dump(),
                      dir.Path(), error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->setup.map, "Custom");
    ExpectAllPass(RunScenario(*scenario));

    scenario =
        ParseScenario(nlohmann::json{{"mapFile", "maps/Broken.json"}, {"steps", steps}}.dump(),
                      dir.Path(), error);
    ASSERT_TRUE(scenario) << error;
    Runner runner(scenario->setup, kAssets);
    EXPECT_FALSE(runner.Open(error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;

    Scenario::Setup missing;
    // Here the map is given by id instead of by file, and the error must name that id.
    missing.map = "No Such Level";
    Runner none(missing, kAssets);
    EXPECT_FALSE(none.Open(error));
    EXPECT_NE(error.find("No Such Level"), std::string::npos) << error;
}

TEST(ScenarioRunner, ConfigOverridesSeedAndTimeScaleReachTheGame) {
    Scenario::Setup setup;
    setup.map = "LevelView 1";
    setup.seed = 99;
    setup.timeScale = 3.0f;
    // The scenario's map wins over a level list of the overrides.
    setup.configOverrides = R"({"levels": "{\"levels\": [{\"id\": \"LevelView 2\"}]}"})";
    Runner runner(setup, kAssets);
    std::string error;
    ASSERT_TRUE(runner.Open(error)) << error;
    EXPECT_EQ(runner.World().GetTime().TimeScale(), 3.0f);
    EXPECT_EQ(runner.Level()->GetLevelName(), "LevelView 1");

    // The number 5 stands where text is expected. The override is only examined on opening, so
    // building the Runner succeeds and Open reports the problem.
    setup.configOverrides = R"({"levels": 5})";
    Runner wrongType(setup, kAssets);
    EXPECT_FALSE(wrongType.Open(error));
    EXPECT_NE(error.find("wrong type"), std::string::npos) << error;
}

TEST(ScenarioFile, ProblemsNameTheirField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each row pairs a scenario with text its error must contain. Some values are picked for their
    // type: 1e39 fits a double but lies just past the float limit of about 3.4e38, and
    // 18446744073709551615 is the largest unsigned 64-bit number, so it can be read as an integer
    // and must be stopped by a limit. Several rows are well-typed but combine fields that do not
    // belong together, such as a radius without a centre.
    const Case cases[] = {
        {R"([])", "a scenario must be a JSON object"},
        {R"({"steps": []})", "/map: "},
        {R"({"map": "../x", "steps": []})", "/map: a level id is a plain name"},
        {R"({"map": "m", "steps": [], "colour": 1})", "/colour: unknown field"},
        {R"({"map": "m", "seed": -1, "steps": []})", "/seed: "},
        {R"({"map": "m", "frameTime": 0, "steps": []})", "/frameTime: "},
        {R"({"map": "m"})", "/steps: "},
        {R"({"map": "m", "steps": [{"jump": 1}]})", "/steps/0: names no action"},
        {R"({"map": "m", "steps": [{"press": "a", "release": true}]})", "/steps/0: has both"},
        {R"({"map": "m", "steps": [{"press": [1, 2]}]})", "/steps/0/press: "},
        {R"({"map": "m", "steps": [{"press": "a", "frames": 3}]})", "/steps/0/frames: "},
        {R"({"map": "m", "steps": [{"connect": ["a"]}]})", "/steps/0/connect: must name two"},
        {R"({"map": "m", "steps": [{"drag": "a", "frames": 0}]})", "/steps/0/frames: "},
        {R"({"map": "m", "steps": [{"advance": -1}]})", "/steps/0/advance: "},
        // Numbers a float or a frame count cannot hold.
        {R"({"map": "m", "steps": [{"advance": 1e300}]})", "/steps/0/advance: must be between"},
        {R"({"map": "m", "frameTime": 1e-300, "steps": []})", "/frameTime: must be between"},
        {R"({"map": "m", "steps": [{"press": {"screen": [1e300, 5]}}]})",
         "/steps/0/press/screen/0: must be between"},
        {R"({"map": "m", "steps": [{"drag": [[0, 0, 1e39]]}]})", "/steps/0/drag/0/2: must be"},
        {R"({"map": "m", "steps": [{"advanceFrames": 18446744073709551615}]})",
         "/steps/0/advanceFrames: must be at most"},
        {R"({"map": "m", "steps": [{"expect": {"levelState": "Win"}, "within": 1e20}]})",
         "/steps/0/within: "},
        {R"({"map": "m", "steps": [{"expect": {"player": "a", "warriors": 1, "around": [0, 0, 0],
             "radius": 1e300}}]})",
         "/expect/radius: "},
        {R"({"map": "m", "steps": [{"expect": {"level": 3}}]})", "needs the \"building\""},
        {R"({"map": "m", "steps": [{"expect": {"building": "a", "colour": 3}}]})",
         "/steps/0/expect/colour: unknown expectation"},
        {R"({"map": "m", "steps": [{"expect": {"levelState": "Won"}}]})", "/expect/levelState: "},
        {R"({"map": "m", "steps": [{"expect": {"building": "a", "level": {"least": 1}}}]})",
         "/expect/level/least: "},
        {R"({"map": "m", "steps": [{"expect": {"building": "a"}}]})", "expects nothing"},
        {R"({"map": "m", "steps": [{"expect": {"building": "a", "level": 1, "around": [0, 0, 0]}}]})",
         "/expect/around: only narrows \"warriors\""},
        {R"({"map": "m", "steps": [{"expect": {"player": "a", "warriors": 1, "radius": 2}}]})",
         "/expect/radius: needs \"around\""},
        {R"({"map": "m", "steps": [{"tap": {"widget": ""}}]})", "/steps/0/tap/widget: "},
        {R"({"map": "m", "steps": [{"timeScale": -1}]})", "/steps/0/timeScale: must be between"},
        {R"({"map": "m", "steps": [{"expect": {"levelState": "Win"}, "within": 1,
             "throughout": 1}]})",
         "/steps/0: waits (within) or holds (throughout)"},
        {R"({"map": "m", "progress": {"Money": 1.5}, "steps": []})", "/progress/Money: "},
        {R"({"map": "m", "progress": {"Gems": 1}, "steps": []})", "/progress/Gems: unknown"},
        {R"({"map": "m", "screens": 1, "steps": []})", "/screens: "},
        {R"({"map": "m", "steps": [{"expect": {"building": "f", "level": 1, "turret": 1}}]})",
         "/expect/turret: only picks"},
        {R"({"map": "m", "steps": [{"expect": {"item": "w", "hp": 1, "above": 0}}]})",
         "/expect/above: only narrows"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, ".", error)) << c.text;
        // A substring is enough, so rows may leave out the leading "/steps/0" or the exact limits.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    // Kept apart from the table because the whole message is compared: text that cannot be parsed
    // has no field to name.
    EXPECT_FALSE(ParseScenario("{", ".", error));
    EXPECT_EQ(error, "not JSON");
}

TEST(StateHash, IsFnv1aOverLittleEndianBytes) {
    // The reference values of 64-bit FNV-1a.
    StateHasher empty;
    // With no bytes added, the value is the starting constant of the algorithm.
    EXPECT_EQ(empty.Value(), 0xcbf29ce484222325ull);
    StateHasher a;
    a.AddBytes("a", 1);
    // A single byte is enough to tell FNV-1a from plain FNV-1, since the two differ in whether the
    // xor or the multiplication comes first.
    EXPECT_EQ(a.Value(), 0xaf63dc4c8601ec8cull);
    StateHasher one, bytes;
    // An integer must count as eight bytes, lowest first. That keeps the hashes independent of the
    // byte order of the machine, which matters when a recording is played on another one.
    one.AddInt(1);
    const unsigned char le[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    bytes.AddBytes(le, 8);
    EXPECT_EQ(one.Value(), bytes.Value());
    // Padded with zeros to sixteen digits, so each hash has the same width as text.
    EXPECT_EQ(HashText(0xabcull), "0000000000000abc");
    // Movement below a hundredth of a unit does not count; a hundredth does.
    StateHasher p1, p2, p3;
    // Positions are compared in steps of a hundredth: 1.0 and 1.001 share the same step, while
    // 1.01 falls into the next one. Tiny differences in movement therefore leave the state hash
    // alone.
    p1.AddPosition({1.0f, 0.0f, 2.0f});
    p2.AddPosition({1.001f, 0.0f, 2.0f});
    p3.AddPosition({1.01f, 0.0f, 2.0f});
    EXPECT_EQ(p1.Value(), p2.Value());
    EXPECT_NE(p1.Value(), p3.Value());
}

}  // namespace
