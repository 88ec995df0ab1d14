/*
 * Records a scripted scenario, plays the recording back and compares state hashes, first by
 * calling the record and play functions directly and then by running the command line inside the
 * test process. The direct tests share the scenario that Capture loads and edit copies of its
 * recording to see where playback departs from it. The command tests go through Invoke, which
 * returns the exit status and both output streams, and read the output as one JSON value per line.
 * The statuses they expect are 0 for a pass, 1 for a failed check or hash mismatch, and 2 for a
 * refused request.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/CommandLine.h"
#include "app/cli/CommandRegistry.h"
#include "app/scenario/Replay.h"
#include "app/scenario/ScenarioFile.h"
#include "tests/fixtures/TempDir.h"

using namespace Scenario;

namespace {

const std::filesystem::path kAssets = MARCHLINES_ASSETS_DIR;
// Reached by climbing out of the assets directory, so the tests directory must stay its sibling.
// It also has to be defined after kAssets, since constants of one file are initialised in the
// order they are written.
const std::filesystem::path kScenarios = kAssets / ".." / "tests" / "scenarios";

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it adds the program name in front and the assets option at
// the end. The command writes to string streams, so its output can be checked without starting
// another process.
Result Invoke(std::vector<std::string> args) {
    args.insert(args.begin(), "marchlines");
    args.push_back("--assets");
    args.push_back(kAssets.string());
    std::vector<const char*> argv;
    // These pointers point into the strings of args, so everything must be inserted before this
    // loop; growing the vector later could leave them dangling.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const Cli::CommandRegistry registry = Cli::BuiltInCommands();
    const int status =
        Cli::RunCommandLine(registry, static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// Keeps the order of the output. Each line is parsed, not just those of the wanted type, so one
// stray line that is not JSON throws and fails the test, and each line must be an object that has
// a "type".
std::vector<nlohmann::json> Lines(const std::string& text, const char* type) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["type"] == type) lines.push_back(json);
    }
    return lines;
}

// A way on LevelView 1, where the computer player also moves: enough going on that a
// different seed or touch shows.
ScenarioDocument Capture() {
    std::string error;
    auto scenario = LoadScenario(kScenarios / "way-to-neutral.json", error);
    // An ASSERT cannot be used in a function that returns a value, so a failed load is recorded
    // here and the caller goes on with an empty document.
    EXPECT_TRUE(scenario) << error;
    return scenario.value_or(ScenarioDocument{});
}

TEST(Replay, ARecordingPlaysBackWithTheSameHashes) {
    const RecordResult recorded = RecordScenario(Capture(), kAssets, 30);
    ASSERT_EQ(recorded.error, "");
    const Replay& replay = recorded.replay;
    EXPECT_TRUE(recorded.timeline.Passed());
    EXPECT_FALSE(replay.events.empty());
    // Entry 1 is read below, so the size must be established with an ASSERT before the indexing.
    // At an interval of 30 the checkpoints begin at frames 0 and 30, and the last one sits on the
    // frame where the recording ended.
    ASSERT_GE(replay.hashes.size(), 3u);
    EXPECT_EQ(replay.hashes.front().frame, 0u);
    EXPECT_EQ(replay.hashes[1].frame, 30u);
    EXPECT_EQ(replay.hashes.back().frame, replay.frames);
    // The state changes as the level plays.
    EXPECT_NE(replay.hashes.front().hash, replay.hashes.back().hash);

    // Through the document, as a file would carry it.
    TempDir dir;
    std::string error;
    const auto reread = ParseReplay(WriteReplay(replay, dir.Path()), dir.Path(), error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->events.size(), replay.events.size());
    const PlayResult played = PlayReplay(*reread, kAssets);
    // mismatch is empty when the hashes agree or playback failed for another reason, so the
    // message falls back to frame 0 instead of reading it.
    EXPECT_TRUE(played.Passed()) << played.error << " at frame "
                                 << (played.mismatch ? played.mismatch->frame : 0);
    // Passing alone would not show how much was compared; the count proves that no checkpoint was
    // skipped.
    EXPECT_EQ(played.checked, static_cast<int>(replay.hashes.size()));
}

TEST(Replay, AnEditedSeedOrTouchNamesTheFirstDifferingFrame) {
    // A checkpoint every 10 frames, closer than in the test above, so that the reported frame can
    // be pinned to a narrow range.
    const RecordResult recorded = RecordScenario(Capture(), kAssets, 10);
    ASSERT_EQ(recorded.error, "");

    Replay otherTouch = recorded.replay;
    // The press lands on empty ground instead of the house: no way, no warriors.
    otherTouch.events.front().position += glm::vec2(300.0f, 0.0f);
    const PlayResult touched = PlayReplay(otherTouch, kAssets);
    ASSERT_TRUE(touched.mismatch) << touched.error;
    // Setup and seed are unchanged and only a touch differs, so the checkpoint at frame 0 must
    // still agree.
    EXPECT_GT(touched.mismatch->frame, 0u);
    // mismatch holds the recorded checkpoint, while actualHash is what the playback computed at
    // that frame.
    EXPECT_NE(touched.actualHash, touched.mismatch->hash);

    // The first checkpoint at or after the change is the one reported.
    Replay lateTouch = recorded.replay;
    // The release comes fifteen frames late, so the way is made late.
    lateTouch.events.back().frame += 15;
    // Taken from the untouched recording. A release recorded at frame 6 would now arrive at 21;
    // the checkpoint at 10 is the first to miss the way, inside the accepted range of 7 to 16. Any
    // ten consecutive frames hold exactly one multiple of ten, so the two bounds below allow a
    // single regular checkpoint.
    const std::uint64_t releaseFrame = recorded.replay.events.back().frame;
    const PlayResult late = PlayReplay(lateTouch, kAssets);
    ASSERT_TRUE(late.mismatch);
    EXPECT_GT(late.mismatch->frame, releaseFrame);
    EXPECT_LE(late.mismatch->frame, releaseFrame + 10);

    Replay otherSeed = recorded.replay;
    // The touches stay the same, so a mismatch can only come from random choices made during the
    // run.
    otherSeed.setup.seed += 1;
    const PlayResult seeded = PlayReplay(otherSeed, kAssets);
    EXPECT_TRUE(seeded.mismatch) << "the seed decides nothing in this run";
}

TEST(Replay, DamagedDocumentsAreRefusedWithTheirField) {
    // Pairs a document with text its error must contain. The longer rows are complete replays with
    // one bad value each, such as an event at frame 9 of 5. Numbers like 1e300 are valid JSON and
    // fit a double but not a float, so a range check has to catch them, not the JSON parser.
    const char* cases[][2] = {
        {"{", "not JSON"},
        {R"({"format": "other"})", "/format"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1,
             "events": [{"frame": 9, "type": "down", "x": 1, "y": 2}], "hashes": []})",
         "/events/0/frame: is past the last frame"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1,
             "events": [{"frame": 1, "type": "tap", "x": 1, "y": 2}], "hashes": []})",
         "/events/0/type"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1, "events": [],
             "hashes": [{"frame": 1, "hash": "xyz"}]})",
         "/hashes/0/hash"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1,
             "frameTime": 1e-300, "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1,
             "events": [], "hashes": []})",
         "/frameTime: must be between"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1e9, "start": true, "frames": 5, "hashEvery": 1, "events": [],
             "hashes": []})",
         "/timeScale: must be between"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1,
             "events": [{"frame": 1, "type": "down", "x": 1e300, "y": 2}], "hashes": []})",
         "/events/0/x: must be between"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1,
             "events": [{"frame": 1, "type": "timeScale"}], "hashes": []})",
         "/events/0/scale: missing"},
        {R"({"format": "marchlines-replay", "version": 1, "map": "m", "seed": 1, "frameTime": 0.5,
             "timeScale": 1, "start": true, "frames": 5, "hashEvery": 1, "events": [],
             "hashes": [], "progress": {"Money": -3}})",
         "/progress/Money: "},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseReplay(c[0], ".", error)) << c[0];
        // A substring match lets a row name just the field and the start of the message, without
        // repeating the exact limits.
        EXPECT_NE(error.find(c[1]), std::string::npos) << c[0] << " gave: " << error;
    }
}

// A point play would refuse is refused at record time, before anything is written.
TEST(ScenarioAndReplayCommands, FarPointsAreRefusedBeforeAnythingIsRecorded) {
    TempDir dir;
    WriteFile(dir / "far.json", R"({"map": "LevelView 1", "start": true, "steps": [
                                     {"press": {"screen": [1e300, 5]}}, {"advanceFrames": 2}]})");
    const std::string output = (dir / "far.replay.json").string();
    const Result recorded = Invoke({"replay", "record", (dir / "far.json").string(), "-o", output});
    EXPECT_EQ(recorded.status, 2) << recorded.out;
    EXPECT_NE(recorded.err.find("/steps/0/press/screen/0: must be between"), std::string::npos)
        << recorded.err;
    // The status and message would look the same if an output file had been started first, so its
    // absence is checked separately.
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(ScenarioAndReplayCommands, ExitStatusesAndJsonLines) {
    const Result passing = Invoke({"scenario", (kScenarios / "way-to-neutral.json").string()});
    EXPECT_EQ(passing.status, 0) << passing.err << passing.out;
    const auto checks = Lines(passing.out, "expect");
    // The loop below would pass on an empty list, so the output must first be shown to hold
    // checks.
    EXPECT_FALSE(checks.empty());
    for (const auto& check : checks) EXPECT_EQ(check["passed"], true) << check.dump();
    EXPECT_EQ(Lines(passing.out, "summary").size(), 1u);

    TempDir dir;
    // One step with two expectations gives two output lines. The level holds and the owner does
    // not, so the run completes and exits with 1, not 2.
    WriteFile(dir / "failing.json",
              R"({"map": "LevelView 1", "steps": [
                   {"expect": {"building": "h1", "level": 10, "ownerKind": "AI"}}]})");
    const Result failing = Invoke({"scenario", (dir / "failing.json").string()});
    EXPECT_EQ(failing.status, 1);
    const auto failed = Lines(failing.out, "expect");
    ASSERT_EQ(failed.size(), 2u) << failing.out;
    EXPECT_EQ(failed[0]["passed"], true);
    EXPECT_EQ(failed[1]["passed"], false);
    EXPECT_EQ(failed[1]["actual"], "Player");

    // This document is well formed and only fails against the map, which has no such building.
    // That counts as an unusable request, hence status 2.
    WriteFile(dir / "bad.json", R"({"map": "LevelView 1", "steps": [{"press": "h77"}]})");
    const Result bad = Invoke({"scenario", (dir / "bad.json").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("no building \"h77\""), std::string::npos) << bad.err;
    EXPECT_EQ(Invoke({"scenario", (dir / "missing.json").string()}).status, 2);

    const std::string replayFile = (dir / "out" / "capture.replay.json").string();
    std::filesystem::create_directories(dir / "out");
    const Result recorded =
        Invoke({"replay", "record", (kScenarios / "way-to-neutral.json").string(), "-o", replayFile,
                "--every", "120"});
    EXPECT_EQ(recorded.status, 0) << recorded.err;
    const auto hashes = Lines(recorded.out, "hash");
    ASSERT_GE(hashes.size(), 2u);
    EXPECT_EQ(hashes[1]["frame"], 120);

    const Result played = Invoke({"replay", "play", replayFile});
    EXPECT_EQ(played.status, 0) << played.err;
    // Whole JSON lines are compared, so recording and playing must print the same frames and
    // hashes in the same order and the same form.
    EXPECT_EQ(Lines(played.out, "hash"), hashes);

    nlohmann::json edited = nlohmann::json::parse(ReadFile(replayFile));
    // Sixteen hex digits, so the file still parses, unlike the "xyz" case above. The touches are
    // untouched and the game runs as before; only the stored value at frame 120 disagrees, after
    // frame 0 has matched.
    edited["hashes"][1]["hash"] = "0123456789abcdef";
    WriteFile(replayFile, edited.dump());
    const Result mismatch = Invoke({"replay", "play", replayFile});
    EXPECT_EQ(mismatch.status, 1);
    const auto lines = Lines(mismatch.out, "mismatch");
    ASSERT_EQ(lines.size(), 1u) << mismatch.out;
    EXPECT_EQ(lines[0]["frame"], 120);
    EXPECT_EQ(lines[0]["expected"], "0123456789abcdef");
    EXPECT_NE(mismatch.err.find("at frame 120"), std::string::npos) << mismatch.err;

    // Recording without an output path is refused, as is the unknown replay action below.
    EXPECT_EQ(Invoke({"replay", "record", (kScenarios / "way-to-neutral.json").string()}).status,
              2);
    EXPECT_EQ(Invoke({"replay", "rewind", replayFile}).status, 2);
}

}  // namespace
