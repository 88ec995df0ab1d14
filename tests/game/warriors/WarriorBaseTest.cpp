/*
 * Checks warriors from the moment a house sends them out: their stats, fights on the way, contact
 * filters, and turning back with goods. Send puts a way between two houses, or reuses the one
 * already there, and spawns a single warrior on it. The tests then run frames until a fight is
 * decided or call the warrior directly. Because Send stops the way's own spawning, no further
 * warriors turn up to disturb the counts.
 */
#include "../houses/GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace GameplayTest {
namespace {

class WarriorTest : public GameplayFixture {
protected:
    // A warrior sent by from along its way to (or from) to; the ways' own timers are stopped.
    WarriorBase& Send(House& from, House& to, Enums::WarriorType type) {
        // The way may have been created from the other end. Looking both ways round lets two
        // warriors sent in opposite directions share one way, which they need in order to meet.
        WayBase* way = from.GetWayWith(to);
        if (!way) way = to.GetWayWith(from);
        if (!way) {
            way = ways.Spawn(glm::vec4(1));
            way->CreateWay(from, to);
        } else if (!from.HasWayWith(to)) {
            way->CreateWay(from, to);
        }
        // This has to follow CreateWay, because creating a way starts its spawning.
        way->StopSpawn();
        from.spawnedWarrior = type;
        std::size_t before = from.SpawnedWarriorCount();
        from.SpawnWarrior(*way);
        EXPECT_EQ(from.SpawnedWarriorCount(), before + 1);
        // The warrior is looked up by its start house, and if several match, the last one in the
        // order of the search is returned.
        WarriorBase* newest = nullptr;
        for (auto* w : world.Find("Warriors")->GetComponentsInChildren<WarriorBase>())
            if (w->StartHouse() == &from) newest = w;
        return *newest;
    }
};

TEST_F(WarriorTest, StatsGiveDamageAndHitPoints) {
    // The entry must be in the pool's model before Send spawns a warrior from it.
    pools.model.GetComponent<WarriorBase>()->statsSettings.push_back(
        TestPools::Stats(Enums::WarriorType::Universal, 1, 4));
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    WarriorBase& w = Send(a, b, Enums::WarriorType::Universal);
    EXPECT_EQ(w.DamageValue(), 4);
    EXPECT_EQ(w.HitPoints(), 4);
    EXPECT_EQ(w.Owner(), human);
    EXPECT_EQ(w.EndPos(), b.SpawnPosition());
}

TEST_F(WarriorTest, OpposingWarriorsOfOneWayFightWhereTheyMeet) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {20, 0, 0}, 5);
    // C and D lie so that their way crosses the other at (10, 0, 0), halfway between A and B. The
    // crossing warrior also has 10 units to go to that point, so it is an enemy of left close to
    // the fight and must still be left alone.
    House& c = MakeHouse("C", ai, {10, 0, -10}, 5);
    House& d = MakeHouse("D", human, {10, 0, 10}, 5);
    // Attack warriors have 2 hit points and deal 2: both die in one contact.
    WarriorBase& left = Send(a, b, Enums::WarriorType::Attack);
    WarriorBase& right = Send(b, a, Enums::WarriorType::Attack);
    // A crossing warrior of another pair of buildings is ignored.
    WarriorBase& crossing = Send(c, d, Enums::WarriorType::Default);
    int sounds = 0;
    Engine::Disposable s = left.PlaySound().Subscribe([&](const std::string& key) {
        EXPECT_EQ(key, "PlayerTankDamageTank");
        ++sounds;
    });
    // The limit of 200 turns a fight that never happens into a failed test instead of an endless
    // run.
    ASSERT_TRUE(driver.RunUntil([&] { return !left.CanMove(); }, 200));
    EXPECT_FALSE(right.CanMove());
    EXPECT_TRUE(crossing.CanMove());
    EXPECT_EQ(sounds, 1);
    Frames(40);  // the shrink ends and both go back to the pool
    EXPECT_FALSE(left.GetGameObject().ActiveSelf());
    EXPECT_FALSE(right.GetGameObject().ActiveSelf());
    EXPECT_EQ(left.StartHouse(), nullptr);
}

// Warriors bound for one building share a contact group (they never fight), and the hit
// trigger still meets every layer a rule acts on.
TEST_F(WarriorTest, ContactFiltersKeepEveryContactARuleActsOn) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {20, 0, 0}, 5);
    House& c = MakeHouse("C", ai, {10, 0, -10}, 5);
    const Engine::Collider& toB = *Send(a, b, Enums::WarriorType::Default).hitTrigger.Get();
    const Engine::Collider& alsoToB = *Send(c, b, Enums::WarriorType::Default).hitTrigger.Get();
    const Engine::Collider& toA = *Send(b, a, Enums::WarriorType::Default).hitTrigger.Get();
    // Without this check, two groups both left at 0 would pass the equality test below.
    EXPECT_NE(toB.ContactGroup(), 0u);
    EXPECT_EQ(toB.ContactGroup(), alsoToB.ContactGroup());
    EXPECT_NE(toB.ContactGroup(), toA.ContactGroup());
    // ExcludeLayers holds one bit per layer, and a set bit drops contacts with that layer, so the
    // bit of each listed layer must be clear.
    for (int layer : {0, Game::Layers::Warrior, Game::Layers::Obstacle, Game::Layers::GameItem,
                      Game::Layers::Eraser})
        EXPECT_FALSE((toB.ExcludeLayers() >> layer) & 1) << "layer " << layer;
}

TEST_F(WarriorTest, AStrongerWarriorWalksOnWithWhatIsLeft) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {20, 0, 0}, 5);
    WarriorBase& strong = Send(a, b, Enums::WarriorType::Defense);  // 3 hit points
    WarriorBase& weak = Send(b, a, Enums::WarriorType::Attack);     // deals 2
    ASSERT_TRUE(driver.RunUntil([&] { return !weak.CanMove(); }, 200));
    EXPECT_TRUE(strong.CanMove());
    // 3 hit points less the 2 dealt by the attacker leave 1.
    EXPECT_EQ(strong.HitPoints(), 1);
    strong.Kill();
    strong.Kill();  // a dying warrior is not killed twice
    EXPECT_FALSE(strong.CanMove());
    Frames(40);
    // Covers both warriors: the one lost in the fight and the one killed by hand.
    EXPECT_EQ(pools.pool.NumActive(), 0u);
}

TEST_F(WarriorTest, ReverseAtAResourceAndCarryGoods) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    // The goods template and its offset go into the pool's model first, so that the warrior sent
    // afterwards has them.
    Engine::GameObject& piece = world.CreateTemplate("Gold");
    pools.model.GetComponent<WarriorBase>()->resourceItem.Reset(&piece);
    pools.model.GetComponent<WarriorBase>()->statsSettings[0].resourceAddPos = {0, 0.5f, 0};
    WarriorBase& w = Send(a, b, Enums::WarriorType::Default);
    int despawned = 0;
    Engine::Disposable d = w.Despawned().Subscribe([&] { ++despawned; });
    w.ChangeMoveToReverse();
    w.AddResources(3);
    // Turning back and loading raise Despawned once between them, although the warrior stays in
    // play and now heads for its own start house.
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(w.EndPos(), a.SpawnPosition());
    EXPECT_EQ(w.Defense(), 4);
    ASSERT_EQ(w.ResourcePool().size(), 3u);
    // Pieces are stacked by the offset from the stats: index 2 sits at 2 x 0.5 = 1.0.
    EXPECT_EQ(w.ResourcePool()[2]->GetTransform().LocalPosition(), glm::vec3(0, 1.0f, 0));
    EXPECT_TRUE(w.ResourcePool()[2]->ActiveSelf());
}

}  // namespace
}  // namespace GameplayTest
