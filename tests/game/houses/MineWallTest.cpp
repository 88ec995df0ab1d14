/*
 * Tests mines and breakable walls by calling their trigger handlers directly with a warrior's hit
 * trigger, so no case depends on where the physics step would bring them together. Frames are run
 * only to let delayed effects finish. Warriors come from the fixture's pool, bound from a human
 * house to a neutral one in a started level.
 */
#include "GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/MineItem.h"
#include "game/levels/MapRecords.h"

namespace GameplayTest {
namespace {

using Game::Houses::DestroyedWallItem;
using Game::Houses::MineItem;

class MineWallTest : public GameplayFixture {
protected:
    MineWallTest() {
        from = &MakeHouse("From", human, glm::vec3(0, 0, -8), 10);
        to = &MakeHouse("To", neutral, glm::vec3(0, 0, 8), 10);
        StartLevel();
    }

    // Taken from the pool with the house's own spawn call, so it carries the stats of its type
    // from the pool's template.
    WarriorBase& Walker(Enums::WarriorType type = Enums::WarriorType::Default) {
        WarriorBase* w = pools.pool.Spawn(pools.model);
        w->OnSpawned(*from, *to, type, &pools.pool);
        // Clear of the start house, which would take its own warrior back in.
        w->GetTransform().SetPosition(glm::vec3(4, 0, -3));
        return *w;
    }

    MineItem& Mine() {
        Engine::GameObject& go = world.CreateGameObject("Mine");
        auto& mine = go.AddComponent<MineItem>();
        mine.ApplyRecord(Game::Levels::MineRecord{});
        mine.Construct(&sounds);
        return mine;
    }

    DestroyedWallItem& Wall(int hp) {
        Engine::GameObject& go = world.CreateGameObject("Wall");
        go.SetActive(false);
        auto& wall = go.AddComponent<DestroyedWallItem>();
        Game::Levels::WallRecord r;
        r.hp = hp;
        wall.ApplyRecord(r);
        wall.Construct(&sounds);
        go.SetActive(true);
        // One frame after activation, so the wall has had its first update before a test reads its
        // elements.
        Frames(1);
        return wall;
    }

    House* from = nullptr;
    House* to = nullptr;
};

TEST_F(MineWallTest, AMineKillsTheFirstWarriorATenthOfASecondLaterAndLetsTheSecondPass) {
    MineItem& mine = Mine();
    int destroyed = 0;
    auto sub = mine.MineDestroyed().Subscribe([&](Engine::Unit) { ++destroyed; });
    WarriorBase& first = Walker();
    WarriorBase& second = Walker();
    // Both contacts of one step: the second arrives after the trigger went off.
    mine.OnTriggerEnter(*first.hitTrigger);
    mine.OnTriggerEnter(*second.hitTrigger);
    EXPECT_FALSE(mine.IsArmed());
    // The victim is claimed at once but dies later: it still walks, while other items can no
    // longer detect it.
    EXPECT_TRUE(first.CanMove());
    EXPECT_FALSE(first.CanDetectDetectItems());
    Frames(10);  // 0.2 s
    EXPECT_FALSE(first.CanMove());
    EXPECT_TRUE(second.CanMove());
    EXPECT_TRUE(second.CanDetectDetectItems());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(sounds.Count("PlayerMineBoom"), 1);
}

TEST_F(MineWallTest, AMineStaysStillUnderAFrozenGame) {
    MineItem& mine = Mine();
    WarriorBase& w = Walker();
    world.GetTime().SetTimeScale(0.0f);
    mine.OnTriggerEnter(*w.hitTrigger);
    // 20 frames would be 0.4 s at normal speed, well past the delay, so a countdown on real time
    // would have killed the warrior here.
    Frames(20);
    EXPECT_TRUE(w.CanMove());
    world.GetTime().SetTimeScale(1.0f);
    Frames(10);
    EXPECT_FALSE(w.CanMove());
}

TEST_F(MineWallTest, ABlastSetsAMineOffOnceWithNoVictim) {
    MineItem& mine = Mine();
    int destroyed = 0;
    auto sub = mine.MineDestroyed().Subscribe([&](Engine::Unit) { ++destroyed; });
    // The second call must not report again, and a mine that is already spent ignores the warrior
    // that comes after.
    mine.DestroyMine();
    mine.DestroyMine();
    WarriorBase& w = Walker();
    mine.OnTriggerEnter(*w.hitTrigger);
    Frames(60);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(w.CanMove());
    EXPECT_FALSE(mine.GetGameObject().ActiveSelf());
}

TEST_F(MineWallTest, AWallOfFourTakesTwoAttackThreeWarriorsAndCollapsesOnce) {
    // Changes the template's Default entry, and must come before the first Walker, since warriors
    // are made from this model.
    pools.model.GetComponent<WarriorBase>()->statsSettings[0].attack = 3;
    DestroyedWallItem& wall = Wall(4);
    EXPECT_EQ(wall.ElementCount(), 4u);
    int collapsed = 0;
    auto sub = wall.WallDestroyed().Subscribe([&](Engine::Unit) { ++collapsed; });
    WarriorBase& a = Walker();
    wall.OnTriggerEnter(*a.hitTrigger);
    wall.OnTriggerEnter(*a.hitTrigger);  // the same warrior twice counts once
    // One warrior takes 4 - 3 = 1. The second would bring it to 1 - 3 = -2, which is held at 0,
    // and that is when the collapse is reported.
    EXPECT_EQ(wall.Hp(), 1);
    EXPECT_EQ(wall.ElementCount(), 1u);
    WarriorBase& b = Walker();
    wall.OnTriggerEnter(*b.hitTrigger);
    EXPECT_EQ(wall.Hp(), 0);
    EXPECT_EQ(collapsed, 1);
    // Further damage (a blast, another contact) neither goes below 0 nor reports again.
    wall.GetDamage(5);
    WarriorBase& c = Walker();
    wall.OnTriggerEnter(*c.hitTrigger);
    EXPECT_EQ(wall.Hp(), 0);
    EXPECT_EQ(collapsed, 1);
    Frames(60);
    EXPECT_FALSE(a.CanMove());
    EXPECT_FALSE(b.CanMove());
    // A wall at 0 takes no more victims, so the third warrior walks on and the sound count stays
    // at two.
    EXPECT_TRUE(c.CanMove());
    EXPECT_EQ(sounds.Count("PlayerDestroyWall"), 2);
}

}  // namespace
}  // namespace GameplayTest
