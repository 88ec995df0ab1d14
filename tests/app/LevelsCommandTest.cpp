/*
 * Checks which level each index resolves to, and how the report explains its choice. The cases
 * cover the built-in list, a list from a config file, maps missing from the assets, daily levels,
 * an empty list and refused requests. Each one fills a LevelsOptions, calls ResolveLevels and
 * reads the report; ExpectLevels compares chosen indexes, which At looks up by their index value,
 * not by position.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/cli/LevelsCommand.h"
#include "services/config/TolvekGameConfig.h"
#include "tests/fixtures/TempDir.h"

using namespace Cli;

namespace {

const std::filesystem::path kAssets = MARCHLINES_ASSETS_DIR;

// A level list like the default one: three tutorials, then "LevelView 1".."LevelView n".
std::string List(int regular) {
    nlohmann::json levels = nlohmann::json::array();
    for (const char* id : {"3TutorLevel", "4TutorLevel", "2TutorLevel"})
        levels.push_back({{"id", id}, {"isTutor", true}});
    // Regular entries leave out isTutor, so a list of n regular levels has n + 3 entries.
    for (int i = 1; i <= regular; ++i) levels.push_back({{"id", "LevelView " + std::to_string(i)}});
    // Returned as text because the config's "levels" value is a string that itself holds JSON; a
    // nested object is rejected, as the last test shows.
    return nlohmann::json{{"levels", levels}}.dump();
}

// Searches by index because a report may start at options.from. An index that was not resolved
// throws, which fails the test with a message. The result refers into report, which must outlive
// it.
const ResolvedLevel& At(const LevelsReport& report, int index) {
    for (const ResolvedLevel& level : report.levels)
        if (level.index == index) return level;
    throw std::out_of_range("index " + std::to_string(index) + " was not resolved");
}

struct Expected {
    int index;
    const char* id;
    bool tutorial;
    bool nextRound;
};

// Compares just the listed indexes and also requires that none of them is a fallback. The index
// streamed after each check tells which row failed.
void ExpectLevels(const LevelsReport& report, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        const ResolvedLevel& level = At(report, e.index);
        EXPECT_EQ(level.id, e.id) << e.index;
        EXPECT_EQ(level.tutorial, e.tutorial) << e.index;
        EXPECT_EQ(level.nextRound, e.nextRound) << e.index;
        EXPECT_FALSE(level.fallback) << e.index;
    }
}

TEST(LevelsCommand, DefaultListAsIfEveryMapWereStored) {
    LevelsOptions options;
    options.count = 184;
    // Treats every listed map as stored, so the result does not depend on the shipped files and
    // nothing is dropped.
    options.assumePresent = true;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    EXPECT_EQ(report.listSource, "built-in defaults");
    EXPECT_EQ(report.tutorials, 3);
    EXPECT_EQ(report.regular, 179);
    // The list has 3 + 179 = 182 entries, so index 181 is the last regular level. Index 182 wraps
    // past the tutorials to LevelView 1, yet nextRound is expected only from 183 on.
    ExpectLevels(report, {{0, "3TutorLevel", true, false},
                          {2, "2TutorLevel", true, false},
                          {3, "LevelView 1", false, false},
                          {181, "LevelView 179_VL", false, false},
                          {182, "LevelView 1", false, false},
                          {183, "LevelView 2", false, true}});
    EXPECT_TRUE(report.dropped.empty());
}

TEST(LevelsCommand, OverrideFileReplacesTheList) {
    TempDir dir;
    WriteFile(dir / "config.json", nlohmann::json{{"levels", List(180)}}.dump());
    LevelsOptions options;
    options.configFile = (dir / "config.json").string();
    options.from = 182;
    options.count = 3;
    options.assumePresent = true;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    EXPECT_EQ(report.listSource, options.configFile);
    EXPECT_EQ(report.regular, 180);
    // One regular level more than the default gives 183 entries: 182 is now the last, and both the
    // wrap and the new round come one index later.
    ExpectLevels(report, {{182, "LevelView 180", false, false},
                          {183, "LevelView 1", false, false},
                          {184, "LevelView 2", false, true}});
}

// The shipped assets hold only a few of the listed maps: the rest are skipped and reported.
TEST(LevelsCommand, MissingShippedMapsAreSkippedTruthfully) {
    LevelsOptions options;
    options.count = 12;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    // Three tutorials and seven stored regular maps fill indexes 0 to 9. Index 10 finds no further
    // stored map and wraps to LevelView 1.
    ExpectLevels(report, {{0, "3TutorLevel", true, false},
                          {3, "LevelView 1", false, false},
                          {5, "LevelView 3", false, false},
                          {8, "LevelView 6", false, false},
                          {9, "LevelView 8", false, false},
                          {10, "LevelView 1", false, false},
                          // The list has shrunk to ten entries, so a new round has begun.
                          {11, "LevelView 2", false, true}});
    // The entry due at index 9 has no map, so it is dropped and the next stored one, LevelView 8,
    // takes its place.
    EXPECT_EQ(At(report, 9).dropped, std::vector<std::string>{"LevelView 182_NB"});
    const ResolvedLevel& eleventh = At(report, 10);
    // Calling front() on an empty vector is undefined, so the test must stop here if nothing was
    // dropped.
    ASSERT_FALSE(eleventh.dropped.empty());
    EXPECT_EQ(eleventh.dropped.front(), "LevelView 10");
    // 179 regular entries less the 7 stored ones leaves 172.
    EXPECT_EQ(report.dropped.size(), 172u);  // all but the seven stored regular maps
    EXPECT_EQ(report.dropped.front(), "LevelView 182_NB");
    // The missing entries left the list at earlier indexes, so there is nothing more to drop.
    EXPECT_TRUE(At(report, 11).dropped.empty());
}

TEST(LevelsCommand, DailyIndexes) {
    LevelsOptions options;
    options.daily = true;
    options.assumePresent = true;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    // Guards levels[1] below, together with the size check that follows.
    ASSERT_GT(report.dailyCount, 1);
    ASSERT_EQ(static_cast<int>(report.levels.size()), report.dailyCount);
    EXPECT_EQ(report.levels.front().id, "LevelViewDaily 0_NB");
    EXPECT_EQ(report.levels[1].id, "LevelViewDaily 42_NB");
}

TEST(LevelsCommand, ListWithoutEntriesFallsBackToTheFirstAuthoredMap) {
    TempDir dir;
    // The value is a string, as required, but the list inside it is empty. That makes the list
    // unusable without making the request an error.
    WriteFile(dir / "config.json", R"({"levels": "{\"levels\": []}"})");
    LevelsOptions options;
    options.configFile = (dir / "config.json").string();
    options.from = 3;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    EXPECT_FALSE(report.listUsable);
    // Index 3 was asked for and the list has no entries, yet one level still comes back, marked as
    // a fallback.
    ASSERT_EQ(report.levels.size(), 1u);
    EXPECT_EQ(report.levels[0].id, "LevelView 1");  // first entry of the LevelsContainer asset
    EXPECT_TRUE(report.levels[0].fallback);
}

// One refused request: the config file's text, the range asked for and a fragment that the error
// must contain. assetsMissing comes last with a default, so rows that do not need it can leave it
// out.
struct BadRequest {
    const char* name;
    const char* fileText;  // nullptr: no file at all
    int from;
    int count;
    const char* error;
    bool assetsMissing = false;
};

class LevelsBadRequests : public ::testing::TestWithParam<BadRequest> {};

TEST_P(LevelsBadRequests, AreRefusedWithAReason) {
    TempDir dir;
    LevelsOptions options;
    options.configFile = (dir / "config.json").string();
    options.from = GetParam().from;
    options.count = GetParam().count;
    // With a null fileText the path is still set but no file exists, which is the "cannot read"
    // case.
    if (GetParam().fileText) WriteFile(options.configFile, GetParam().fileText);
    // The "none" folder is never created inside the temporary one, so the assets path leads
    // nowhere.
    const LevelsReport report =
        ResolveLevels(GetParam().assetsMissing ? dir / "none" : kAssets, options);
    EXPECT_NE(report.error.find(GetParam().error), std::string::npos) << report.error;
    EXPECT_TRUE(report.levels.empty());
}

// In the last row, two levels from 2147483647 would need index 2147483648, one more than a 32-bit
// int holds. Each name becomes part of a test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    LevelsCommand, LevelsBadRequests,
    ::testing::Values(BadRequest{"MissingFile", nullptr, 0, 1, "cannot read"},
                      BadRequest{"NotAnObject", "[1, 2]", 0, 1, "not a JSON object"},
                      BadRequest{"NotJson", "{\"levels\": ", 0, 1, "not a JSON object"},
                      BadRequest{"NegativeFrom", "{}", -1, 1, "--from"},
                      BadRequest{"NoAssetsFolder", "{}", 0, 1, "no assets folder", true},
                      BadRequest{"PastTheLargestIndex", "{}", 2147483647, 2, "largest index"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelsCommand, RejectedListKeepsTheDefaultAndWarns) {
    TempDir dir;
    // Here "levels" is an object, not a string, so the built-in list stays in use and the report
    // carries a warning. The other key is accepted silently, which is why exactly one warning is
    // expected.
    WriteFile(dir / "config.json", R"({"levels": {"levels": []}, "ad_banner_enable": 0})");
    LevelsOptions options;
    options.configFile = (dir / "config.json").string();
    options.count = 1;
    const LevelsReport report = ResolveLevels(kAssets, options);
    ASSERT_EQ(report.error, "");
    EXPECT_EQ(report.listSource, "built-in defaults");
    EXPECT_EQ(report.regular, 179);
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("\"levels\""), std::string::npos);
}

}  // namespace
