#include "PlayerWorldFixture.h"
#include "game/player/AiPlayerController.h"
#include "game/player/behaviors/DefaultBehavior.h"
#include "game/ways/WayPath.h"

namespace GameplayTest {
namespace {

using Game::Player::AiPlayerController;

// Joins its owner on its first frame, as the concrete buildings do.
template <class Base>
class JoinsOwner : public Base {
protected:
    // Takes the owner from initialOwner, which Make fills in before the first frame, and skips
    // joining when there is none. The this-> prefixes are needed because Base is a template
    // parameter, so its inherited names are not found without them.
    void Start() override {
        this->owner_.SetValue(this->initialOwner);
        if (Game::IOwner* owner = this->OwnerPtr()) this->JoinOwner(*owner);
    }
    void Damage(WarriorBase&) override {}
};

// A rocket tower that only counts how often it is asked to judge its path.
class CountingRocketTower : public JoinsOwner<Game::Houses::SelectableBuilding>,
                            public Game::Ways::IRocketLauncher {
public:
    CountingRocketTower() { buildingType = Enums::BuildingsType::RocketTower; }
    Game::Ways::Way* GetDefenseWay() override { return nullptr; }
    glm::vec3 WayCreatingPos() const override { return WayPosition(); }
    void WatchToAim(const glm::vec3&) override {}
    void WayPathCreated(Game::Ways::WayPath&) override {}
    void WayPathDestroyed(Game::Ways::WayPath&) override {}
    Game::IOwner* LauncherOwner() const override { return OwnerPtr(); }
    void TryToDestroyLine() override { ++asked; }

    // No free slot: its path is in use.
    void SetPathInUse(bool inUse) { freeWaysCount_.SetValue(inUse ? 0 : 1); }
    int asked = 0;
};

// A plain building of the tower kind at a fixed level.
class PlainTower : public JoinsOwner<Game::Houses::Building> {
public:
    PlainTower() { buildingType = Enums::BuildingsType::Tower; }
    void SetLevel(int level) { houseLevel_.SetValue(level); }
};

class DefaultBehaviorTest : public PlayerWorldFixture {
protected:
    // A computer side deciding every half second (26 frames at 50 per second).
    DefaultBehaviorTest() {
        // A fixed seed makes the coin tosses repeat from run to run, so the removal count checked
        // below does not vary by chance.
        world.GetRandom().Seed(99);
        Engine::GameObject& go = world.CreateGameObject("Bot");
        bot = &go.AddComponent<AiPlayerController>();
        Game::Levels::PlayerRecord r;
        r.id = "Bot";
        r.kind = PlayerType::AI;
        r.ai.actionDelay = 0.5f;
        bot->ApplyRecord(r);
        bot->Construct(&flow, &ways, nullptr);
        level.players = {human, bot};
    }

    // The owner is stored after the component is added but before a frame runs, which is early
    // enough because Start reads it on the first frame. Running frames inside this helper would
    // start the building without its owner.
    template <class T>
    T& Make(const std::string& name, Game::Player::PlayerController* owner, glm::vec3 at) {
        Engine::GameObject& go = world.CreateGameObject(name);
        go.GetTransform().SetPosition(at);
        T& b = go.AddComponent<T>();
        b.initialOwner.Reset(owner);
        return b;
    }

    static constexpr int kTickFrames = 26;
    AiPlayerController* bot = nullptr;
};

TEST_F(DefaultBehaviorTest, AsksEachOwnRocketTowerWithAPathToJudgeItOncePerDecision) {
    auto& firing = Make<CountingRocketTower>("Firing", bot, {0, 0, 0});
    auto& idle = Make<CountingRocketTower>("Idle", bot, {5, 0, 0});
    auto& foreign = Make<CountingRocketTower>("Foreign", human, {10, 0, 0});
    StartLevel();
    firing.SetPathInUse(true);
    idle.SetPathInUse(false);
    foreign.SetPathInUse(true);

    // That is 106 frames: the fourth decision falls by frame 104, and a fifth would need about
    // 130, so exactly four questions are expected.
    Frames(kTickFrames * 4 + 2);
    EXPECT_EQ(firing.asked, 4);
    EXPECT_EQ(idle.asked, 0) << "a tower without a path has nothing to judge";
    EXPECT_EQ(foreign.asked, 0) << "another side's tower is not this side's to ask";

    // Freeing the slot must stop the questions at once, so two more decision lengths leave the
    // count at 4.
    firing.SetPathInUse(false);
    Frames(kTickFrames * 2);
    EXPECT_EQ(firing.asked, 4);
}

// One tower level and whether the side is expected to give up ways to it. The cases 63 and 65 sit
// on either side of 64, so a comparison by range instead of equality would fail.
struct TowerLevelCase {
    int level;
    bool leaves;
};

class WayToTowerTest : public DefaultBehaviorTest,
                       public ::testing::WithParamInterface<TowerLevelCase> {};

// Only a tower at exactly level 64 makes the side give its way up, on a coin toss each tick.
TEST_P(WayToTowerTest, AWayToATowerAtLevel64GoesInAboutHalfTheDecisions) {
    House& home = Place("Home", bot, {0, 0, 0}, 20);
    auto& tower = Make<PlainTower>("Tower", neutral, {8, 0, 0});
    StartLevel();
    tower.SetLevel(GetParam().level);

    constexpr int kRounds = 40;
    int removed = 0;
    // Each round is one decision. A way that survived is kept for the next round and a removed one
    // is drawn again, so every decision has a way to judge.
    for (int round = 0; round < kRounds; ++round) {
        if (!home.HasWayWith(tower)) bot->CreateWay(home, tower);
        // Stops the test if no way could be drawn; otherwise the missing way would be counted
        // below as one given up.
        ASSERT_TRUE(home.HasWayWith(tower)) << round;
        Frames(kTickFrames);
        if (!home.HasWayWith(tower)) ++removed;
    }
    if (GetParam().leaves) {
        // Forty even tosses average 20 removals with a spread of about 3, so 10 to 30 leaves more
        // than three spreads on both sides.
        EXPECT_GE(removed, 10);
        EXPECT_LE(removed, 30);
    } else {
        EXPECT_EQ(removed, 0);
    }
    EXPECT_EQ(tower.OwnerPtr(), neutral) << "giving a way up never changes the tower's owner";
}

INSTANTIATE_TEST_SUITE_P(Levels, WayToTowerTest,
                         ::testing::Values(TowerLevelCase{64, true}, TowerLevelCase{63, false},
                                           TowerLevelCase{65, false}),
                         [](const auto& info) {
                             // Test name suffixes must be unique and made of letters, digits or
                             // underscores, hence names such as Level64.
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace GameplayTest
