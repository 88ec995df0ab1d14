/*
 * Tests a pool that hands out component instances made from template objects and takes them back
 * for reuse. An instance is matched to the model it was made from, gets its dependencies before it
 * wakes, and sits under the pool's own parent. The tests follow the active and inactive counts
 * through spawning, returning and clearing.
 */
#include <gtest/gtest.h>

#include "support/pools/GenericPool.h"
#include "engine/util/Log.h"

namespace Game::MemoryPools {
namespace {

class Unit : public Engine::Component {
public:
    int injected = 0;
    // Tells three outcomes apart: -1 if Awake has not run, 0 if it ran before the injection, 7 if
    // it ran after.
    int awakeSawInjection = -1;

protected:
    void Awake() override { awakeSawInjection = injected; }
};

struct PoolFixture : ::testing::Test {
    Engine::World world;
    Engine::GameObject& modelA = world.CreateTemplate("Warrior");
    Engine::GameObject& modelB = world.CreateTemplate("WarriorZombie");
    GenericPool<Unit> pool{
        world, [](Engine::GameObject& go) { go.GetComponent<Unit>()->injected = 7; }, "Warriors"};
    // Runs after the pool is built but before any Spawn. The injection dereferences the Unit it
    // looks up, so each template needs one by then.
    PoolFixture() {
        modelA.AddComponent<Unit>();
        modelB.AddComponent<Unit>();
    }
};

TEST_F(PoolFixture, ReusesOnlyInstancesOfTheSameModel) {
    Unit* a = pool.Spawn(modelA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->awakeSawInjection, 7);  // injected before it woke
    EXPECT_EQ(a->GetGameObject().Parent(), pool.PoolParent());
    EXPECT_TRUE(a->GetGameObject().ActiveInHierarchy());
    pool.Despawn(*a);
    EXPECT_FALSE(a->GetGameObject().ActiveInHierarchy());

    // "Warrior" is contained in "WarriorZombie": names must not decide which item is reused.
    Unit* b = pool.Spawn(modelB);
    EXPECT_NE(b, a);
    Unit* again = pool.Spawn(modelA);
    EXPECT_EQ(again, a);
    EXPECT_EQ(pool.NumActive(), 2u);
    EXPECT_EQ(pool.NumInactive(), 0u);
}

TEST_F(PoolFixture, DespawnErrorsAndDespawnAll) {
    Unit* a = pool.Spawn(modelA);
    Unit* b = pool.Spawn(modelA);
    pool.Despawn(*a);
    Engine::LogCapture log;
    // A second return of the same item logs one error and leaves the inactive count at 1.
    pool.Despawn(*a);
    EXPECT_TRUE(log.Contains("Try to despawn item Warrior", Engine::LogLevel::Error));
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(pool.NumInactive(), 1u);

    Engine::GameObject& stranger = world.CreateGameObject("stranger");
    pool.Despawn(&stranger.AddComponent<Unit>());  // untyped return of a foreign object: quiet
    EXPECT_EQ(log.Entries().size(), 1u);

    // The end of a level takes everything back, so the next level reuses it.
    auto& level = world.CreateGameObject("level");
    // Moved under the level on purpose: DespawnAll must bring it back to the pool's parent, or it
    // would go when the level is destroyed.
    b->GetTransform().SetParent(&level.GetTransform());
    pool.DespawnAll();
    EXPECT_EQ(pool.NumActive(), 0u);
    EXPECT_EQ(pool.NumInactive(), 2u);
    EXPECT_EQ(b->GetGameObject().Parent(), pool.PoolParent());
    EXPECT_NE(pool.Spawn(modelA), nullptr);
    // Still 2, so the last Spawn reused an item and made no third one.
    EXPECT_EQ(pool.NumTotal(), 2u);
}

TEST_F(PoolFixture, GroupSurvivesSceneChangesAndClearDestroysItems) {
    world.RegisterScene("Game", [](Engine::Scene&) {});
    Unit* a = pool.Spawn(modelA);
    // The Ref turns false once the unit is destroyed, which the raw pointer could not show.
    Engine::Ref<Unit> ref(a);
    world.LoadScene("Game");
    EXPECT_TRUE(ref);
    pool.Clear();
    world.Step(0.01);
    EXPECT_FALSE(ref);
    EXPECT_EQ(pool.NumTotal(), 0u);
}

}  // namespace
}  // namespace Game::MemoryPools
