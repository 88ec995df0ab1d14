/*
 * Checks how a level map written as JSON becomes a tree of game objects. ValidMap() is the common
 * starting point: one test loads it as it stands and compares the resulting objects, one sends the
 * loaded tree through CustomLevelFactory, and others change a fresh copy before handing it on.
 * ParseLevelMap collects problems as pairs of JSON pointer and message, while LoadLevelMap logs
 * them with the file name and builds nothing. The last test runs the same checks over the map
 * files found under the default resource root.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/CustomLevelFactory.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/MapInjection.h"
#include "tests/game/levels/MapFixtures.h"

using namespace Game::Levels;
using Engine::GameObject;
using nlohmann::json;

namespace {

// Resolves a slash-separated path such as "Buildings/f/FortessTower 1" from parent downwards.
// Returns null when no such object exists; callers that chain straight into GetComponent count on
// the path being there.
GameObject* Child(GameObject& parent, const std::string& name) {
    Engine::Transform* t = parent.GetTransform().Find(name);
    return t ? &t->GetGameObject() : nullptr;
}

// The expected counts, ids and values come from ValidMap(), so a change to that fixture has to be
// matched here and in the tests below that use the same ids.
TEST(LevelMapLoader, BuildsTreeKeepingAuthoredData) {
    Engine::World world;
    GameObject& root = world.CreateTemplate("Map");
    ASSERT_TRUE(LoadLevelMap(ValidMap(), root, "valid.json"));

    LevelView* view = root.GetComponent<LevelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->HouseAmountForDailyChallenge(), 3);
    ASSERT_EQ(view->AllBuildings().size(), 5u);
    // ASSERT rather than EXPECT, because the next two lines index element 0 and must not run on an
    // empty vector.
    ASSERT_EQ(view->obstacleContainers.size(), 1u);
    EXPECT_EQ(view->obstacleContainers[0]->bigObstacles.size(), 1u);
    EXPECT_EQ(view->obstacleContainers[0]->smallObstacles.size(), 1u);
    ASSERT_NE(view->Envoirement(), nullptr);
    EXPECT_EQ(view->Envoirement()->GetComponent<AuthoredEnvironment>()->look, "env_snow");

    GameObject* a = Child(root, "Buildings/a");
    ASSERT_NE(a, nullptr);
    const AuthoredBuilding* house = a->GetComponent<AuthoredBuilding>();
    EXPECT_EQ(house->BuildingType(), Enums::BuildingsType::House);
    // The JSON names the owner by player id. Comparing object pointers shows that the id was
    // resolved to the very object built under Players, not merely kept as text.
    EXPECT_EQ(house->initialOwner.Get(), Child(root, "Players/me"));
    EXPECT_EQ(house->data.startLevel, 10);
    EXPECT_EQ(house->Details<HouseFields>()->spawnedWarrior, Enums::WarriorType::Attack);
    EXPECT_TRUE(house->Details<HouseFields>()->isTutorHouse);
    EXPECT_FLOAT_EQ(house->Details<HouseFields>()->defaultGrowLevelTime, 2.0f);  // default
    EXPECT_EQ(Child(*a, "WayPosition")->GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().z, -10.0f);

    const AuthoredBuilding* gold = Child(root, "Buildings/g")->GetComponent<AuthoredBuilding>();
    // A resource has no owner, so the reference stays empty instead of pointing at a neutral
    // player.
    EXPECT_FALSE(gold->initialOwner);
    EXPECT_TRUE(gold->data.canBeIgnoredToWin);
    EXPECT_EQ(gold->data.startLevel, 3);
    EXPECT_NE(Child(root, "Buildings/f/FortessTower 1/BulletStartMovePoint"), nullptr);
    EXPECT_FLOAT_EQ(Child(root, "Buildings/t")
                        ->GetComponent<AuthoredBuilding>()
                        ->Details<TowerFields>()
                        ->bulletSpeed,
                    20.0f);

    const AuthoredPlayer* cpu = Child(root, "Players/cpu")->GetComponent<AuthoredPlayer>();
    EXPECT_EQ(cpu->data.ai.behaviorType, Enums::AiBehavior::Defense);
    ASSERT_EQ(cpu->data.ai.presetBehaviorsSequence.size(), 2u);
    // A player's preset behaviour refers to a building, and that building refers to a player as
    // its owner. Both directions must resolve, whichever of the two sections is built first.
    EXPECT_EQ(cpu->data.ai.presetBehaviorsSequence[1].ownHouse.Get(), Child(root, "Buildings/b"));
    EXPECT_EQ(
        Child(root, "Players/me")->GetComponent<AuthoredPlayer>()->data.settingMaterials[0].type,
        Enums::GameSettingType::Zombie);

    EXPECT_EQ(Child(root, "Items/sheep")->GetComponent<AuthoredSheepHerd>()->spots.size(), 2u);
    std::vector<AuthoredTutorial*> tutorials = root.GetComponentsInChildren<AuthoredTutorial>(true);
    ASSERT_EQ(tutorials.size(), 3u);
    // std::get throws std::bad_variant_access if the record holds another type, so indices 0 and 2
    // also pin the order in which the tutorials are returned.
    const auto& base = std::get<TutorLevelBaseRecord>(tutorials[0]->data);
    EXPECT_EQ(base.mine.Get(), Child(root, "Items/m"));
    EXPECT_EQ(base.tutorSteps[0].houseToCapture.Get(), Child(root, "Buildings/b"));
    const auto& scripted = std::get<ScriptedTutorialRecord>(tutorials[2]->data);
    // at() throws on a missing entry, which fails the test cleanly where an unchecked index would
    // read out of range.
    EXPECT_EQ(scripted.obstacles.at(0).Get(), Child(root, "Obstacles/rocks/r1"));
}

// A component standing for a later behaviour: it records what it saw when it woke.
struct Probe : Engine::Component, IConstructable {
    // Null until Construct runs, which lets Awake tell whether injection has already happened.
    int* service = nullptr;
    bool constructedBeforeAwake = false;
    // Keeps the address rather than the value, so the test can check that the bound object itself
    // arrived and not an equal copy.
    void Construct(const InjectionContext& context) override { service = context.Get<int>(); }
    // Records the order at the moment of waking. Checking service after creation could not tell
    // injection before Awake from injection after it.
    void Awake() override { constructedBeforeAwake = service != nullptr; }
};

// Follows one level through the factory: copy the stored map, inject its components, then wake
// them, with references moved over to the copy.
TEST(LevelMapLoader, FactoryCopiesMapInjectsThenWakesWithRefsIntoCopy) {
    Engine::World world;
    GameObject& stored = world.CreateTemplate("LevelView 1");
    ASSERT_TRUE(LoadLevelMap(ValidMap(), stored, "valid.json"));
    // Added to the stored map, not to the copy, so the copy's Probe has to come from cloning and
    // then pass through the factory's own injection and waking.
    Child(stored, "Buildings/a")->AddComponent<Probe>();

    // Both authored lists name the same map and the lookup returns it for whatever path it is
    // given. The empty optional means that no configured list takes the place of the authored one.
    LevelsContainer container(
        {"LevelView 1"}, {"LevelView 1"}, [&](const std::string&) { return &stored; },
        [] { return std::optional<LevelListTexts>(); });
    int service = 7;
    InjectionContext context;
    context.Bind(service);
    int hooked = 0;
    // Counts the components the hook is called with. The check below asks for more than 10 instead
    // of an exact number, so it proves that the hook reaches across the tree without depending on
    // the fixture's component count.
    context.AddHook([&](Engine::Component&, const InjectionContext&) { ++hooked; });
    CustomLevelFactory factory(container, context);

    CreatedLevel level = factory.CreateView(0, 0, false);
    ASSERT_NE(level.view, nullptr);
    EXPECT_EQ(level.id, "LevelView 1");
    GameObject& copy = level.view->GetGameObject();
    EXPECT_NE(&copy, &stored);
    EXPECT_GT(hooked, 10);
    Probe* probe = Child(copy, "Buildings/a")->GetComponent<Probe>();
    EXPECT_EQ(probe->service, &service);
    EXPECT_TRUE(probe->constructedBeforeAwake);
    // Gathered on creation, pointing into the copy.
    ASSERT_EQ(level.view->AllBuildings().size(), 5u);
    // References that still led into the stored map would fail these comparisons, since the copy's
    // objects have different addresses even though names and values are equal.
    EXPECT_EQ(&level.view->AllBuildings()[0]->GetGameObject(), Child(copy, "Buildings/a"));
    EXPECT_EQ(level.view->AllBuildings()[0]->initialOwner.Get(), Child(copy, "Players/me"));
    EXPECT_EQ(level.view->Envoirement(), Child(copy, "Enviroment"));
}

// The lookup matches the spelling "Enviroment" exactly, including case, and searches below the
// root's direct children.
TEST(LevelMapLoader, EnvironmentIsFoundOnlyUnderItsExactName) {
    Engine::World world;
    json map = ValidMap();
    // The loaded map would otherwise bring its own object of that name, and the search could
    // return it instead of the one placed below.
    map.erase("environment");
    GameObject& root = world.CreateTemplate("Map");
    ASSERT_TRUE(LoadLevelMap(map, root, "valid.json"));
    // Two near misses placed directly under the root: one differs in spelling, the other in case.
    // A looser match would meet them before the right object, which sits deeper under Items/m.
    world.CreateGameObject("Environment", &root);
    world.CreateGameObject("enviroment", &root);
    GameObject& deep = world.CreateGameObject("Enviroment", Child(root, "Items/m"));
    EXPECT_EQ(FindEnvironmentObject(root), &deep);
}

// One edit to ValidMap() and the error it must cause. The erase is done first, then the value is
// put in; path and words must both match the same error.
struct BrokenCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* pointer;  // where to put value (JSON pointer), or "" to only erase
    // JSON text that goes through json::parse, so a string needs its own quotes inside the
    // literal: "\"ghost\"" and not "ghost".
    const char* value;
    const char* erase;  // JSON pointer to remove first, or ""
    const char* path;   // expected error path
    const char* words;  // expected in the message
};

class BrokenMaps : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMaps, ReportPathAndProblem) {
    const BrokenCase& c = GetParam();
    json map = ValidMap();
    if (*c.erase) {
        json::json_pointer p(c.erase);
        // Erasing by key works on objects only; nlohmann throws if the parent is an array. An
        // erase pointer must therefore end in a field name, not an index.
        map[p.parent_pointer()].erase(p.back());
    }
    // Indexing with a pointer creates what is not there yet. That adds the unknown key startLevle,
    // and since the fixture has five buildings, "/buildings/5" appends a sixth one.
    if (*c.pointer) map[json::json_pointer(c.pointer)] = json::parse(c.value);

    std::vector<MapError> errors;
    EXPECT_FALSE(ParseLevelMap(map, errors).has_value());
    // One edit may upset several rules, so further errors are tolerated as long as the expected
    // one is among them.
    bool found = false;
    for (const MapError& e : errors)
        found = found || (e.path == c.path && e.message.find(c.words) != std::string::npos);
    // Joined for the failure message, so a mismatch shows what was reported instead.
    std::string all;
    for (const MapError& e : errors) all += e.path + ": " + e.message + "\n";
    EXPECT_TRUE(found) << "expected " << c.path << " \"" << c.words << "\", got:\n" << all;
}

// The error path is not always the edited spot. DuplicateId edits /buildings/1/id but is reported
// on /buildings/1, NoHuman on the whole /players list, and ReactionRange raises the minimum to 5
// and is reported on reactionDelayMax. StartAboveMax is the plain form: startLevel becomes 51
// against a maxLevel of 50, and the error names startLevel itself.
INSTANTIATE_TEST_SUITE_P(
    LevelMapLoader, BrokenMaps,
    ::testing::Values(
        BrokenCase{"StartAboveMax", "/buildings/1/startLevel", "51", "", "/buildings/1/startLevel",
                   "must not exceed maxLevel 50"},
        BrokenCase{"NegativeLevel", "/buildings/0/maxLevel", "-1", "", "/buildings/0/maxLevel",
                   "from 0"},
        BrokenCase{"LevelNotInteger", "/buildings/2/startLevel", "\"5\"", "",
                   "/buildings/2/startLevel", "integer"},
        BrokenCase{"UnknownKind", "/buildings/3/kind", "\"Castle\"", "", "/buildings/3/kind",
                   "must be one of House"},
        BrokenCase{"UnknownOwner", "/buildings/1/owner", "\"ghost\"", "", "/buildings/1/owner",
                   "names no player"},
        BrokenCase{"MissingPosition", "", "", "/buildings/0/position", "/buildings/0/position",
                   "is required"},
        BrokenCase{"OutsideMap", "/buildings/0/position", "[11, 0, 0]", "", "/buildings/0/position",
                   "outside the 20 x 35 map"},
        BrokenCase{"MisspeltKey", "/buildings/0/startLevle", "3", "", "/buildings/0/startLevle",
                   "not a known field"},
        BrokenCase{"DuplicateId", "/buildings/1/id", "\"a\"", "", "/buildings/1",
                   "already used at /buildings/0"},
        BrokenCase{"ResourceWithOwner", "/buildings/3/owner", "\"me\"", "", "/buildings/3/owner",
                   "has no owner"},
        BrokenCase{"TwoFortresses", "/buildings/5",
                   R"({"id": "f2", "kind": "Fortess", "owner": "none", "position": [1, 0, 1],
                       "maxLevel": 5, "startLevel": 1, "attackCooldown": 1, "bulletSpeed": 1})",
                   "", "/buildings/5/kind", "at most one Fortess"},
        BrokenCase{"RocketTowerWithoutRhythm", "/buildings/5",
                   R"({"id": "rt", "kind": "RocketTower", "owner": "none", "position": [1, 0, 1],
                       "maxLevel": 5, "startLevel": 1, "defaultDelayToShoot": 3,
                       "coefficientShootByLevelUp": 0})",
                   "", "/buildings/5/coefficientShootByLevelUp", "from 0.01"},
        BrokenCase{"RocketBlastRadius", "/buildings/5",
                   R"({"id": "rt", "kind": "RocketTower", "owner": "none", "position": [1, 0, 1],
                       "maxLevel": 5, "startLevel": 1, "defaultDelayToShoot": 3,
                       "coefficientShootByLevelUp": 1, "blastRadius": 0})",
                   "", "/buildings/5/blastRadius", "from 0.1"},
        BrokenCase{"NoHuman", "/players/0/kind", "\"Neutral\"", "", "/players",
                   "exactly one player of kind Player"},
        BrokenCase{"BadColor", "/players/0/color", "[2, 0, 0]", "", "/players/0/color", "0 to 1"},
        BrokenCase{"ReactionRange", "/players/1/reactionDelayMin", "5", "",
                   "/players/1/reactionDelayMax", "reactionDelayMin"},
        BrokenCase{"BehaviorFromTower", "/players/1/presetBehaviors/1/ownHouse", "\"t\"", "",
                   "/players/1/presetBehaviors/1/ownHouse", "House or RocketTower"},
        BrokenCase{"BehaviorKind", "/players/1/presetBehaviors/0/kind", "\"Dance\"", "",
                   "/players/1/presetBehaviors/0/kind", "Delay or CreateWay"},
        BrokenCase{"ObstacleWithoutBox", "/obstacleContainers/0/obstacles/1/boxes", "[]", "",
                   "/obstacleContainers/0/obstacles/1/boxes", "at least one box"},
        BrokenCase{"BoxSize", "/obstacleContainers/0/obstacles/0/boxes/0/size", "[1, 0, 1]", "",
                   "/obstacleContainers/0/obstacles/0/boxes/0/size", "positive"},
        BrokenCase{"SheepOrder", "/sheepHerds/0/spots/2", R"({"position": [2, 0, 0],
                   "withSheep": true})",
                   "", "/sheepHerds/0/spots/2/withSheep", "before the free"},
        BrokenCase{"HerdMissingTime", "", "", "/sheepHerds/0/sheepMoveTime",
                   "/sheepHerds/0/sheepMoveTime", "is required"},
        BrokenCase{"TutorialMine", "/tutorials/0/mine", "\"w\"", "", "/tutorials/0/mine",
                   "names no mine"},
        BrokenCase{"TutorialFirstHouseKind", "/tutorials/2/firstHouse", "\"b\"", "",
                   "/tutorials/2/firstHouse", "must be a Tower"},
        BrokenCase{"TutorialPopupPlayer", "/tutorials/1/player", "\"cpu\"", "",
                   "/tutorials/1/player", "kind Player"},
        BrokenCase{"TutorialStepFlags", "", "", "/tutorials/0/steps/0/houseToCapture",
                   "/tutorials/0/steps/0/houseToCapture", "required by this step"},
        BrokenCase{"TutorialObstacle", "/tutorials/2/obstacles/0", "\"nowhere\"", "",
                   "/tutorials/2/obstacles/0", "names no obstacle"},
        BrokenCase{"JellyUniversal", "/buildings/1/warriorType", "\"Universal\"", "",
                   "/buildings/1/warriorTemplate", "no Universal look"},
        BrokenCase{"WarriorTemplate", "/buildings/0/warriorTemplate", "\"Slime\"", "",
                   "/buildings/0/warriorTemplate", "Plain, Jelly"},
        BrokenCase{"BuildingsNotArray", "/buildings", "{}", "", "/buildings", "must be an array"},
        BrokenCase{"ColliderShape", "/buildings/0/hitCollider", R"({"shape": "cone"})", "",
                   "/buildings/0/hitCollider/shape", "sphere, box, capsule"},
        // 1.2 from the centre of the default sphere of 0.8: a warrior stands 0.4 short.
        BrokenCase{"SpawnPointOutOfReach", "/buildings/2/spawnPoint", "[0, 0, 1.2]", "",
                   "/buildings/2/spawnPoint", "stops 0.40 from the hitCollider"},
        BrokenCase{"HitColliderOutOfReach", "/buildings/3/hitCollider",
                   R"({"shape": "box", "center": [0, 0, 3], "size": [1, 1, 1]})", "",
                   "/buildings/3/hitCollider", "never reaches it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Loading is all or nothing: one bad field in one building must keep the whole map from being
// built.
TEST(LevelMapLoader, BrokenMapIsLoggedWithFileAndPathAndBuildsNothing) {
    Engine::World world;
    json map = ValidMap();
    map["buildings"][3]["amountOfResources"] = -4;
    GameObject& root = world.CreateTemplate("Map");
    Engine::LogCapture log;
    EXPECT_FALSE(LoadLevelMap(map, root, "Levels/Broken.json"));
    // The logged line joins file, JSON pointer and message with ": ", which is enough to find the
    // field in the map file.
    EXPECT_TRUE(log.Contains("Levels/Broken.json: /buildings/3/amountOfResources: must be from 0",
                             Engine::LogLevel::Error));
    // No children and no LevelView on the root: nothing was added to it before the error stopped
    // the load.
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(root.GetComponent<LevelView>(), nullptr);

    std::vector<MapError> errors;
    // A document whose top level is an array has no fields to check, so it gives a single error at
    // "/" rather than a list of missing sections.
    EXPECT_FALSE(ParseLevelMap(json::array(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, "/");
}

// Reads the real resource folder, so it guards the map files themselves and not just the loader.
TEST(LevelMapLoader, EveryShippedMapLoadsThroughResources) {
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    RegisterLevelMapLoader(resources);
    const std::vector<std::string> maps = resources.List("Levels");
    // A lower bound plus a few required names lets maps be added without touching this test.
    EXPECT_GE(maps.size(), 3u);
    for (const char* path :
         {"Levels/LevelView 1", "Levels/LevelView 2", "Levels/LevelView 3", "Levels/3TutorLevel"})
        EXPECT_NE(std::find(maps.begin(), maps.end(), path), maps.end()) << path;
    // Walks what the listing returned, so a newly added map is covered at once. ADD_FAILURE does
    // not stop the loop, and a broken map shows its full list of errors.
    for (const std::string& path : maps) {
        for (const MapError& e : CheckLevelMapResource(resources, path))
            ADD_FAILURE() << path << ": " << e.path << ": " << e.message;
        GameObject* stored = resources.LoadTemplate(path);
        ASSERT_NE(stored, nullptr) << path;
        EXPECT_NE(stored->GetComponent<LevelView>(), nullptr) << path;
    }
}

}  // namespace
