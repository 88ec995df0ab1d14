/*
 * Checks how the settings choose a level's appearance: house looks by owner and warrior type
 * within the current game type, and environments by number. The settings object keeps a current
 * game type and a current environment, so calls have an order: SetStartSettings comes before looks
 * are asked for, and GetNewEnvironmentSetting before the icon or prefab is read. The fixture uses
 * small hand-made data and counts loads; the last test repeats the path with shipped assets and
 * applies the result to a built map.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsSetting.h"
#include "tests/game/levels/MapFixtures.h"

using namespace Game::Levels;
using Enums::GameSettingType;
using Enums::PlayerType;
using Enums::WarriorType;

namespace {

// The name goes into each text field, so a check can tell which environment a value came from.
EnvironmentSettings Env(const std::string& name) {
    return EnvironmentSettings{name,          100,           "small_" + name,
                               "big_" + name, "mat_" + name, "icon_" + name};
}

class LevelsSettingTest : public ::testing::Test {
protected:
    // The model supplies the spawn position and three level meshes that Look leaves out; the tests
    // expect to find them in the finished looks.
    LevelsSettingTest()
        : setting(Types(), {Env("e0"), Env("e1"), Env("e2"), Env("e3")}, {Env("daily")},
                  {{"model",
                    HouseModel{glm::vec3(1, 2, 3), {}, {}, {}, {}, {}, true, {"m1", "m2", "m3"}}}},
                  [this](const std::string& path) {
                      ++loads;
                      lastPath = path;
                      return &world.CreateTemplate(path);
                  }) {
        setting.Initialize();
    }

    static HouseParams Look(WarriorType type) {
        HouseParams look;
        look.spawnedWarriorType = type;
        look.housePrefab = "model";
        return look;
    }

    static std::vector<GameTypeSettings> Types() {
        GameTypeSettings zombie;
        zombie.gameType = GameSettingType::Zombie;
        zombie.playerSettings[0].playerType = PlayerType::Neutral;
        zombie.playerSettings[0].curTypeHouses.push_back(Look(WarriorType::Defense));
        zombie.playerSettings[1].playerType = PlayerType::AI;
        zombie.playerSettings[1].curTypeHouses.push_back(Look(WarriorType::Default));
        zombie.playerSettings[1].curTypeHouses.push_back(Look(WarriorType::Attack));
        // Player is given no looks at all, which is what sends its lookup to the fallback.
        zombie.playerSettings[2].playerType = PlayerType::Player;
        return {zombie};
    }

    // These three must stay above setting: members are built in order of declaration, and the
    // loader passed to setting uses them.
    Engine::World world;
    int loads = 0;
    std::string lastPath;
    LevelsSetting setting;
};

TEST_F(LevelsSettingTest, HouseLooksFollowGameTypeWithFirstLookAsFallback) {
    EXPECT_EQ(setting.GetCurrentHouseParams(PlayerType::AI, WarriorType::Attack), nullptr);
    setting.SetStartSettings(GameSettingType::Ships);  // not authored: nothing changes
    EXPECT_EQ(setting.GetCurrentHouseParams(PlayerType::AI, WarriorType::Attack), nullptr);
    setting.SetStartSettings(GameSettingType::Zombie);
    // Attack is second in the AI list, so finding it shows a match by type and not just the first
    // entry.
    const HouseParams* attack = setting.GetCurrentHouseParams(PlayerType::AI, WarriorType::Attack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->spawnedWarriorType, WarriorType::Attack);
    EXPECT_EQ(attack->spawnPosition, glm::vec3(1, 2, 3));  // derived from the model
    EXPECT_EQ(attack->gameTypeHouse, GameSettingType::Zombie);
    EXPECT_EQ(attack->meshesByLevelHouse.size(), 3u);
    // Player has no looks and Universal is authored for nobody, so the choice falls through to the
    // Neutral Defense look, the first one in Types().
    const HouseParams* fallback =
        setting.GetCurrentHouseParams(PlayerType::Player, WarriorType::Universal);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->spawnedWarriorType, WarriorType::Defense);  // first look of all
}

TEST_F(LevelsSettingTest, EnvironmentLoadsOncePerNumberAndIconWraps) {
    EXPECT_EQ(setting.GetNewEnvironmentSetting(3, false)->environmentName, "e3");
    EXPECT_EQ(setting.GetNewEnvironmentSetting(3, false)->environmentName, "e3");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(lastPath, "Environment/e3");
    // The icon is for the next environment: 3 + 1 = 4 wraps to 0 in a list of four, and number 1
    // below gives e2.
    EXPECT_EQ(setting.GetEnvironmentIcon(), "icon_e0");
    setting.GetNewEnvironmentSetting(1, false);
    EXPECT_EQ(setting.GetEnvironmentIcon(), "icon_e2");
    EXPECT_EQ(loads, 2);

    EXPECT_EQ(setting.GetNewEnvironmentSetting(0, true)->environmentName, "daily");
    EXPECT_EQ(setting.CurEnvironmentIndex(), LevelsSetting::kDailyEnvironmentIndex);
    EXPECT_EQ(setting.GetEnvironmentIcon(), "icon_e0");
    EXPECT_EQ(setting.CheckEnvironmentLength(4), 0);
    EXPECT_EQ(setting.CheckEnvironmentLength(2), 2);
    // A number past the end gives null here and is not wrapped, so a caller brings it into range
    // with CheckEnvironmentLength first.
    EXPECT_EQ(setting.GetNewEnvironmentSetting(4, false), nullptr);
}

TEST(LevelsSettingAssets, ShippedSettingsAndEnvironmentsLoadAndDressAMap) {
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    RegisterEnvironmentLoader(resources);
    std::optional<LevelsSetting> setting = LevelsSetting::FromResources(resources);
    ASSERT_TRUE(setting.has_value());
    setting->Initialize();
    ASSERT_EQ(setting->GetEnvironmentLength(), 6);
    // Order counts, since environments are chosen by index: number 2 below must be env_lava.
    const char* names[] = {"env_green", "env_snow",   "env_lava",
                           "env_mine",  "env_jungle", "env_darkmine"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(setting->Environments()[i].environmentName, names[i]);
        EXPECT_GT(setting->Environments()[i].price, 0);
    }
    for (GameSettingType type :
         {GameSettingType::Military, GameSettingType::Zombie, GameSettingType::Ships}) {
        setting->SetStartSettings(type);
        for (PlayerType owner : {PlayerType::Player, PlayerType::AI, PlayerType::Neutral}) {
            const HouseParams* look = setting->GetCurrentHouseParams(owner, WarriorType::Defense);
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->spawnedWarriorType, WarriorType::Defense);
            EXPECT_EQ(look->meshesByLevelHouse.size(), 3u);
        }
    }

    // The level controller's environment change, end to end on one map.
    Engine::GameObject& stored = world.CreateTemplate("Map");
    ASSERT_TRUE(LoadLevelMap(ValidMap(), stored, "valid.json"));
    Engine::GameObject& copy = Engine::GameObject::Instantiate(stored);
    LevelView* view = copy.GetComponent<LevelView>();
    // This also sets the current prefab used below, so it has to come first.
    const EnvironmentSettings* env = setting->GetNewEnvironmentSetting(2, false);
    ASSERT_NE(env, nullptr);
    ASSERT_NE(setting->CurEnvironmentPrefab(), nullptr);
    view->ChangeEnvoirement(setting->CurEnvironmentPrefab());
    view->ChangeObstacleMesh(env->bigObstacleMesh, env->smallObstacleMesh);
    view->ChangeObstacleMaterial(env->environmentMaterial);
    ASSERT_NE(view->Envoirement(), nullptr);
    // The fixture map is authored with env_snow, so finding env_lava here proves that the old
    // environment was replaced.
    EXPECT_EQ(view->Envoirement()->GetComponent<AuthoredEnvironment>()->look, "env_lava");
    const ObstacleContainer& rocks = *view->obstacleContainers[0];
    EXPECT_EQ(rocks.bigObstacles[0]->Mesh(), env->bigObstacleMesh);
    EXPECT_EQ(rocks.smallObstacles[0]->Mesh(), env->smallObstacleMesh);
    EXPECT_EQ(rocks.allElements[1]->Material(), env->environmentMaterial);
}

}  // namespace
