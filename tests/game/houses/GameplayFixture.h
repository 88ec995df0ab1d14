#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/houses/GameServices.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/MapRecords.h"
#include "game/player/NeutralPlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/PathLine.h"
#include "game/ways/WayBase.h"
#include "support/pools/GenericPool.h"

namespace GameplayTest {

using Enums::LevelState;
using Enums::PlayerType;
using Game::Houses::House;
using Game::Warriors::WarriorBase;
using Game::Ways::WayBase;

// A side of a given type that can draw ways like the human and computer players do.
class TestPlayer : public Game::Player::PlayerController {
public:
    // The using line below makes CreateWay public, so that the fixture can draw ways for a side
    // directly.
    explicit TestPlayer(Enums::PlayerType type = Enums::PlayerType::Player) : type_(type) {}
    Enums::PlayerType PlayerType() const override { return type_; }
    using PlayerController::CreateWay;

private:
    Enums::PlayerType type_;
};

// Level data held in public fields that a test may change at any time. The lists hold plain
// pointers and own nothing; the objects belong to the world.
class TestLevel : public Game::Ways::ILevelInfo {
public:
    Engine::ReactiveProperty<LevelState> state{LevelState::Loaded};
    int levelIndex = 5;
    std::vector<Game::Houses::Building*> buildings;
    std::vector<Game::Player::PlayerController*> players;

    const Engine::ReadOnlyReactiveProperty<LevelState>& State() const override { return state; }
    int LevelIndex() const override { return levelIndex; }
    int DailyLevelIndex() const override { return 0; }
    const std::vector<Game::Houses::Building*>& Buildings() const override { return buildings; }
    const std::vector<Game::Player::PlayerController*>& Players() const override { return players; }
};

class TestFlow : public Game::IGameFlow {
public:
    // Null until StartLevel, so houses made earlier see no level at first.
    Engine::ReactiveProperty<Game::Ways::ILevelInfo*> level{nullptr};
    int houseParamsCalls = 0;
    int interCalls = 0;
    const Engine::ReadOnlyReactiveProperty<Game::Ways::ILevelInfo*>& Level() const override {
        return level;
    }
    unsigned LevelLoads() const override { return 0; }
    void GetNewHouseParams(House&, PlayerType, Enums::WarriorType) override { ++houseParamsCalls; }
    void ShowInterOnCapture() override { ++interCalls; }
};

class TestSounds : public Game::IGameSounds {
public:
    // Both play calls append to this one list, so Count covers a key whichever way it was played.
    std::vector<std::string> played;
    void PlayMusicInGame(const std::string& key) override { played.push_back(key); }
    void PlayRandomMusicInGame(const std::string& key) override { played.push_back(key); }
    int Count(const std::string& key) const {
        return static_cast<int>(std::count(played.begin(), played.end(), key));
    }
};

class TestPools : public Game::IPoolContainer {
public:
    explicit TestPools(Engine::World& world)
        : pool(world, {}, "Warriors"),
          model(WarriorBase::BuildTemplate(
              world, "Warrior",
              {Stats(Enums::WarriorType::Default, 1, 1), Stats(Enums::WarriorType::Attack, 2, 1),
               Stats(Enums::WarriorType::Defense, 1, 3)})) {}

    // The template lists Default with attack 1 and defence 1, Attack with 2 and 1, and Defense
    // with 1 and 3. Default sits at index 0, and a test that changes a warrior's strength relies
    // on that position.
    static WarriorBase::WarriorStats Stats(Enums::WarriorType type, int attack, int defense) {
        WarriorBase::WarriorStats s;
        s.warriorType = type;
        s.attack = attack;
        s.defense = defense;
        return s;
    }
    Game::MemoryPools::GenericPool<WarriorBase>& GetCurrentPool() override { return pool; }
    const Engine::GameObject& GetWarriorToSpawn(PlayerType) override { return model; }

    Game::MemoryPools::GenericPool<WarriorBase> pool;
    Engine::GameObject& model;
};

// A world with three sides, a level and the services a house needs; houses and ways are made
// in code and the world is stepped at 50 frames per second.
class GameplayFixture : public ::testing::Test {
protected:
    // The neutral side is made apart from MakePlayer and is not put in the level's player list,
    // which holds just the human and the computer side.
    GameplayFixture()
        : driver(world, 0.02),
          pools(world),
          wayModel(WayBase::BuildTemplate(world, "Way")),
          ways(world, wayModel) {
        human = &MakePlayer("Human", PlayerType::Player, glm::vec4(0, 0, 1, 1));
        ai = &MakePlayer("Ai", PlayerType::AI, glm::vec4(1, 0, 0, 1));
        Engine::GameObject& n = world.CreateGameObject("Neutral");
        neutral = &n.AddComponent<Game::Player::NeutralPlayerController>();
        level.players = {human, ai};
    }

    TestPlayer& MakePlayer(const std::string& name, PlayerType type, glm::vec4 color) {
        Engine::GameObject& go = world.CreateGameObject(name);
        auto& p = go.AddComponent<TestPlayer>(type);
        p.anotherColor = color;
        Game::Player::SettingMaterials materials;
        // Material names are built from the player's name, so "Human" gives "HumanHouse" and
        // "HumanAttackHouse" and a test can tell the sides apart.
        materials.defaultHouse = name + "House";
        materials.attackHouse = name + "AttackHouse";
        p.settingMaterials.push_back(materials);
        p.ChangePlayerMaterials(Enums::GameSettingType::Military);
        p.Construct(&flow, &ways, nullptr);
        return p;
    }

    House& MakeHouse(const std::string& name, Game::Player::PlayerController* owner,
                     glm::vec3 position, int startLevel, int maxLevel = 50,
                     Enums::WarriorType type = Enums::WarriorType::Default,
                     const std::function<void(Game::Levels::BuildingRecord&)>& author = {}) {
        Engine::GameObject& go = world.CreateGameObject(name);
        // The object stays inactive until the record and the services are in place, so the house
        // does not come alive half set up. The position is set after that, and the house then
        // joins the level's list.
        go.SetActive(false);
        House& h = go.AddComponent<House>();
        Game::Levels::BuildingRecord r;
        r.id = name;
        r.maxLevel = maxLevel;
        r.startLevel = startLevel;
        r.hitCollider.radius = 0.5f;
        Game::Levels::HouseFields fields;
        fields.spawnedWarrior = type;
        r.details = fields;
        // Runs after the defaults are filled in and before the record is applied, so a test can
        // override any field, the details included.
        if (author) author(r);
        h.ApplyRecord(r, owner);
        h.Construct(flow, pools, &sounds);
        go.SetActive(true);
        go.GetTransform().SetPosition(position);
        level.buildings.push_back(&h);
        return h;
    }

    // A way drawn by owner from start to end, as the input code does.
    WayBase* Draw(TestPlayer& owner, House& start, Game::Houses::Building& end) {
        // When end already has a way with start, that way goes to CreateWay again and no second
        // one is taken from the pool.
        WayBase* existing = end.GetWayWith(start);
        WayBase* way = existing ? existing : ways.Spawn(owner.AnotherColor());
        owner.CreateWay(*way, &start, &end);
        return way;
    }

    // The level is published while still Loaded and only then set to Started, so listeners see
    // both steps in order. The one frame run here counts in tests that measure time in frames.
    void StartLevel() {
        flow.level.SetValue(&level);
        level.state.SetValue(LevelState::Started);
        driver.RunFrames(1);
    }

    // One frame is 0.02 s, so 50 frames make a second at time scale 1.
    void Frames(uint64_t n) { driver.RunFrames(n); }

    // Declared first because the driver, the pools and the ways are all built on it; members are
    // destroyed in reverse, so the world also outlives them. In the same way wayModel must stand
    // before ways.
    Engine::World world;
    Engine::HeadlessDriver driver;
    TestFlow flow;
    TestSounds sounds;
    TestPools pools;
    TestLevel level;
    Engine::GameObject& wayModel;
    Game::Ways::WayBasePool ways;
    TestPlayer* human = nullptr;
    TestPlayer* ai = nullptr;
    Game::Player::NeutralPlayerController* neutral = nullptr;
};

}  // namespace GameplayTest
