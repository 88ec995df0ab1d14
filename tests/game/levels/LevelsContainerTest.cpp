#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "tests/game/levels/MapFixtures.h"
#include "tests/fixtures/TempDir.h"

using namespace Game::Levels;
using Engine::GameObject;

namespace {

// Builds a list with the tutorials in front and regular ids counted from 1. Only three tutorial
// ids exist, so asking for more than three would repeat them.
std::string List(int tutorials, int regular) {
    const char* tutorIds[] = {"3TutorLevel", "4TutorLevel", "2TutorLevel"};
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < tutorials; ++i)
        levels.push_back({{"id", tutorIds[i % 3]}, {"isTutor", true}});
    for (int i = 1; i <= regular; ++i) levels.push_back({{"id", "LevelView " + std::to_string(i)}});
    return nlohmann::json{{"levels", levels}}.dump();
}

// Counts from 0, unlike List, so the number in a daily id equals its position until an entry is
// dropped.
std::string DailyList(int count) {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < count; ++i) levels.push_back({{"id", "Daily " + std::to_string(i)}});
    return nlohmann::json{{"levels", levels}}.dump();
}

// A catalogue over stand-in maps: every id exists except those in missing.
class Catalogue {
public:
    // The lookup captures this, so a Catalogue must stay where it was built. The list texts are
    // captured by value because the parameters end with the constructor.
    Catalogue(std::string levels, std::string daily, std::set<std::string> missing = {})
        : missing_(std::move(missing)),
          container_(
              {"Fallback"}, {"DailyFallback"},
              [this](const std::string& path) { return Map(path); },
              [levels, daily] {
                  return std::optional<LevelListTexts>({levels, daily});
              }) {
        container_.LoadLevels(false);
    }

    // The id of the map for a progression index, as the factory picks it.
    std::string Regular(int index) {
        // The container takes off the tutorial count itself, so the full index is passed on: with
        // three tutorials, index 3 gives "LevelView 1".
        LevelView* view = index < container_.TutorLevelCount() ? container_.GetTutorLevel(index)
                                                               : container_.GetCurrentLevel(index);
        return view ? view->GetGameObject().Name() : "<none>";
    }
    std::string Daily(int index) {
        LevelView* view = container_.GetDailyLevel(index);
        return view ? view->GetGameObject().Name() : "<none>";
    }
    LevelsContainer& Get() { return container_; }
    std::set<std::string>& Missing() { return missing_; }

private:
    // Cuts the DEFAULT_PATH prefix off without checking for it, so paths have to start with it.
    // Repeated lookups return the same template.
    GameObject* Map(const std::string& path) {
        const std::string id = path.substr(std::string(LevelsContainer::DEFAULT_PATH).size());
        if (missing_.count(id)) return nullptr;
        auto it = maps_.find(id);
        if (it != maps_.end()) return it->second;
        GameObject& map = world_.CreateTemplate(id);
        // The length of the id serves as a house count that can be predicted for each map: "Daily
        // 3" gives 7.
        map.AddComponent<LevelView>().houseAmountForDailyChallenge = static_cast<int>(id.size());
        return maps_[id] = &map;
    }

    Engine::World world_;
    std::set<std::string> missing_;
    std::map<std::string, GameObject*> maps_;
    // Declared last so that the world and maps its lookup uses are built before it and destroyed
    // after it.
    LevelsContainer container_;
};

// Index 181 is 178 past the three tutorials and gives the last of 179 levels. Index 182 wraps, 179
// mod 179 = 0, yet still counts as the current round; the flag turns on at 183.
TEST(LevelsContainer, DefaultListOrderAndWrap) {
    Catalogue c(List(3, 179), DailyList(46));
    EXPECT_EQ(c.Get().TutorLevelCount(), 3);
    EXPECT_EQ(c.Get().AllLevelsCount(), 179);
    EXPECT_EQ(c.Regular(0), "3TutorLevel");
    EXPECT_EQ(c.Regular(1), "4TutorLevel");
    EXPECT_EQ(c.Regular(2), "2TutorLevel");
    EXPECT_EQ(c.Regular(3), "LevelView 1");
    EXPECT_FALSE(c.Get().IsNextRound());
    EXPECT_EQ(c.Regular(181), "LevelView 179");
    EXPECT_EQ(c.Regular(182), "LevelView 1");
    EXPECT_FALSE(c.Get().IsNextRound());
    EXPECT_EQ(c.Regular(183), "LevelView 2");
    EXPECT_TRUE(c.Get().IsNextRound());
}

TEST(LevelsContainer, NextRoundStartsOnlyAfterTheWholeList) {
    Catalogue c(List(3, 180), DailyList(1));
    // Starts as true, so finding false below proves that the sink was really called.
    bool told = true;
    c.Get().SetNextRoundSink([&](bool next) { told = next; });
    EXPECT_EQ(c.Regular(183), "LevelView 1");
    EXPECT_FALSE(c.Get().IsNextRound());
    EXPECT_FALSE(told);
    EXPECT_EQ(c.Regular(184), "LevelView 2");
    EXPECT_TRUE(c.Get().IsNextRound());
    EXPECT_TRUE(told);
}

// Index 7 is position 4, the missing "LevelView 5". Once it is dropped, position 4 holds
// "LevelView 6", while earlier positions such as index 6 keep their level.
TEST(LevelsContainer, MissingMapIsDroppedForTheRestOfTheRun) {
    Catalogue c(List(3, 180), DailyList(1), {"LevelView 5"});
    EXPECT_EQ(c.Regular(7), "LevelView 6");
    EXPECT_EQ(c.Get().AllLevelsCount(), 179);
    EXPECT_EQ(c.Get().DroppedIds(), std::vector<std::string>{"LevelView 5"});
    c.Missing().clear();  // stays dropped even if it appeared now
    EXPECT_EQ(c.Regular(7), "LevelView 6");
    EXPECT_EQ(c.Regular(6), "LevelView 4");
    EXPECT_EQ(c.Regular(3 + 179), "LevelView 1");  // the wrap uses the shorter list
}

TEST(LevelsContainer, DailyWrapsAndDropsMissing) {
    Catalogue c(List(3, 10), DailyList(4), {"Daily 1"});
    EXPECT_EQ(c.Daily(0), "Daily 0");
    EXPECT_EQ(c.Daily(5), "Daily 3");  // 5 mod 4 = 1 is missing; then 5 mod 3 = 2
    EXPECT_EQ(c.Get().AllDailyLevelsCount(), 3);
    EXPECT_EQ(c.Daily(7), "Daily 2");
    // A negative index wraps to the end: -1 becomes position 2 of the three ids left. A plain % in
    // C++ would give -1.
    EXPECT_EQ(c.Daily(-1), "Daily 3");
    EXPECT_EQ(c.Get().GetAmountOfHouses(2), static_cast<int>(std::string("Daily 3").size()));
}

struct OpenCase {
    const char* name;
    // Owns its text, because List() returns a temporary that a const char* would outlive.
    std::string levels;
    std::set<std::string> missing;
    const char* logged;
};

class OpenCases : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenCases, FallBackToFirstAuthoredMapAndLogOnce) {
    Engine::LogCapture log;
    // Built after the log capture, since its constructor already reads the list and may log the
    // error.
    Catalogue c(GetParam().levels, DailyList(1), GetParam().missing);
    // Four lookups, at tutorial, regular and far-off indices, must together leave just one
    // matching error in the log.
    for (int index : {0, 3, 4, 50}) EXPECT_EQ(c.Regular(index), "Fallback") << index;
    int errors = 0;
    for (const auto& entry : log.Entries())
        errors += entry.level == Engine::LogLevel::Error &&
                  entry.message.find(GetParam().logged) != std::string::npos;
    EXPECT_EQ(errors, 1);
}

// Must name the same ids as List(0, count); any id left out would be found and returned in place
// of the fallback.
std::set<std::string> AllRegular(int count) {
    std::set<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.insert("LevelView " + std::to_string(i));
    ids.insert("3TutorLevel");
    return ids;
}

// The first two cases have a well-formed list whose maps are missing; the other three texts yield
// no usable list.
INSTANTIATE_TEST_SUITE_P(
    LevelsContainer, OpenCases,
    ::testing::Values(OpenCase{"EveryMapMissing", List(0, 5), AllRegular(5), "no regular map"},
                      OpenCase{"OnlyTutorials", List(1, 0), {"3TutorLevel"}, "tutorial map"},
                      OpenCase{"NotJson", "{\"levels\": [", {}, "not valid JSON"},
                      OpenCase{"EmptyList", "{\"levels\": []}", {}, "empty"},
                      OpenCase{"NoList", "{\"stages\": []}", {}, "no \"levels\" array"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelsContainer, ListReadingIgnoresCaseAndNulls) {
    Catalogue c(R"({"LEVELS": [{"Id": "T", "ISTUTOR": true}, {"id": "A", "isTutor": null},
                               {"id": 5}, {"iD": "B"}]})",
                DailyList(1), {""});
    EXPECT_EQ(c.Get().TutorLevelCount(), 1);
    // "A", the entry with a numeric id and "B". A null isTutor counts as false, and the numeric
    // entry is included until its lookup fails.
    EXPECT_EQ(c.Get().AllLevelsCount(), 3);
    EXPECT_EQ(c.Regular(0), "T");
    EXPECT_EQ(c.Regular(1), "A");
    EXPECT_EQ(c.Regular(2), "B");  // the entry without an id is skipped like a missing map
    EXPECT_EQ(c.Get().AllLevelsCount(), 2);
}

// An empty optional means the lists are not available yet: the container stays unloaded and asks
// again on the next call. After a successful read, a further LoadLevels reads nothing, hence two
// reads for three calls.
TEST(LevelsContainer, ListsAreReadOnceAndOnlyWhenServicesAreUp) {
    Engine::World world;
    GameObject& map = world.CreateTemplate("Fallback");
    map.AddComponent<LevelView>();
    std::optional<LevelListTexts> config;
    int reads = 0;
    LevelsContainer container(
        {"Fallback", "Second"}, {"Fallback"}, [&](const std::string&) { return &map; },
        [&] {
            ++reads;
            return config;
        });
    container.LoadLevels(false);
    EXPECT_FALSE(container.IsLevelsLoaded());
    EXPECT_EQ(container.AuthoredLevels().size(), 2u);
    config = LevelListTexts{List(3, 5), DailyList(2)};
    container.LoadLevels(false);
    container.LoadLevels(false);
    EXPECT_TRUE(container.IsLevelsLoaded());
    EXPECT_EQ(reads, 2);
    // Loading cuts the authored ids down to the first, the one that serves as the fallback.
    EXPECT_EQ(container.AuthoredLevels(), std::vector<std::string>{"Fallback"});
}

TEST(LevelsContainer, BrokenMapFileIsSkippedLikeMissing) {
    TempDir dir;
    nlohmann::json broken = ValidMap();
    // Still valid JSON, so the map fails on its content rather than on its syntax.
    broken["buildings"][0]["startLevel"] = 99;
    WriteFile(dir / "Levels/LevelView 1.json", ValidMap().dump());
    WriteFile(dir / "Levels/LevelView 2.json", broken.dump());
    WriteFile(dir / "Levels/LevelView 3.json", ValidMap().dump());
    WriteFile(dir / "LevelsContainer.json", R"({"levels": ["LevelView 1"], "dailyLevels": []})");
    Engine::World world;
    Engine::Resources resources(world, dir.Path());
    RegisterLevelMapLoader(resources);
    LevelsContainer container = LevelsContainer::FromResources(resources, [] {
        return std::optional<LevelListTexts>({List(0, 3), DailyList(1)});
    });
    container.LoadLevels(false);
    // Capturing starts after LoadLevels, so the error must come from the lookup: a map file is
    // parsed when it is first asked for.
    Engine::LogCapture log;
    // Without tutorials, index 1 is the broken "LevelView 2". It is dropped and "LevelView 3"
    // moves into its position.
    EXPECT_NE(container.GetCurrentLevel(1), nullptr);
    EXPECT_EQ(container.LastLevelId(), "LevelView 3");
    EXPECT_TRUE(log.Contains("LevelView 2.json: /buildings/0/startLevel", Engine::LogLevel::Error));
    // "Daily 0" has no file and the authored daily list is empty, so the first authored regular
    // map stands in.
    EXPECT_EQ(container.GetDailyLevel(0), container.GetCurrentLevel(0));  // daily falls back
}

}  // namespace
