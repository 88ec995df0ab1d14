/*
 * Runs the map check over the shipped assets and over temporary folders with good, broken and
 * unparsable maps. The cases compare the report's counts, the file and field named by each problem
 * and the printed summary. A folder without maps must fail with an error instead of passing with
 * nothing checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/CheckMapsCommand.h"
#include "tests/game/levels/MapFixtures.h"
#include "tests/fixtures/TempDir.h"

using namespace Cli;

namespace {

TEST(CheckMapsCommand, ShippedMapsPass) {
    const CheckMapsReport report = CheckMaps(MARCHLINES_ASSETS_DIR);
    for (const MapProblem& p : report.problems) ADD_FAILURE() << p.file << p.path << p.message;
    EXPECT_EQ(report.error, "");
    EXPECT_GE(report.maps, 6);
    EXPECT_TRUE(report.Passed());
}

TEST(CheckMapsCommand, EveryProblemNamesItsFileAndField) {
    TempDir dir;
    nlohmann::json broken = ValidMap();
    // The only change to a valid map, so exactly one problem is expected from this file.
    broken["buildings"][0]["startLevel"] = 99;
    WriteFile(dir / "Levels/Good.json", ValidMap().dump());
    WriteFile(dir / "Levels/Broken.json", broken.dump());
    // Cut off in mid-object: it cannot be parsed, so its problem names the file but has an empty
    // path.
    WriteFile(dir / "Levels/Garbled.json", "{\"format\": ");

    const CheckMapsReport report = CheckMaps(dir.Path());
    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.maps, 3);
    EXPECT_EQ(report.brokenMaps, 2);
    // Stops the test here on a wrong count, since the lines below index both problems.
    ASSERT_EQ(report.problems.size(), 2u);
    // Sorted by name: Broken, then Garbled.
    EXPECT_EQ(report.problems[0].file, (dir / "Levels/Broken.json").string());
    EXPECT_EQ(report.problems[0].path, "/buildings/0/startLevel");
    EXPECT_EQ(report.problems[1].file, (dir / "Levels/Garbled.json").string());
    EXPECT_EQ(report.problems[1].path, "");

    std::ostringstream out;
    PrintCheckMaps(report, false, out);
    EXPECT_NE(out.str().find(report.problems[0].file + ": /buildings/0/startLevel: "),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("checked 3 maps: 2 problems in 2 maps"), std::string::npos);
}

TEST(CheckMapsCommand, NothingToCheckFails) {
    TempDir dir;
    WriteFile(dir / "Levels/readme.md", "not a map");
    const CheckMapsReport report = CheckMaps(dir.Path());
    EXPECT_FALSE(report.Passed());
    EXPECT_NE(report.error.find("no level map"), std::string::npos);
}

}  // namespace
