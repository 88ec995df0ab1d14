/*
 * Exercises the gold pile: how a warrior takes a load and turns back, how the pile runs out, cuts
 * its ways and later leaves the game, and how carriers strengthen the house they return to. The
 * helpers bring a warrior to the pile's trigger without walking, so the result can be checked in
 * the same frame; one test runs the full trip on the physics step instead. A load is added to the
 * warrior's defense, which is how tests read what was taken.
 */
#include <algorithm>

#include "ResourceFixture.h"
#include "engine/physics/Collider.h"

namespace GameplayTest {
namespace {

using Game::Houses::Resource;

class ResourceTest : public GameplayFixture {
protected:
    ResourceTest() { SetCarry(Enums::WarriorType::Default, 3); }

    // On the model and on the pooled copies, which keep the stats they were made with.
    void SetCarry(Enums::WarriorType type, int amount) {
        // The model comes first so that later spawns carry the new amount, then the copies already
        // made. Passing true takes in the inactive ones waiting in the pool, which would otherwise
        // come back with the old amount.
        std::vector<WarriorBase*> all{pools.model.GetComponent<WarriorBase>()};
        if (Engine::GameObject* group = world.Find("Warriors"))
            for (auto* w : group->GetComponentsInChildren<WarriorBase>(true)) all.push_back(w);
        for (WarriorBase* w : all)
            for (auto& s : w->statsSettings)
                if (s.warriorType == type) s.resourcesAmount = amount;
    }

    Resource& Pile(const std::string& name, glm::vec3 position, int stock) {
        return MakeResource(world, level, sounds, name, position, stock);
    }

    // A warrior put on from's way to end and brought to end's trigger at once.
    WarriorBase& Arrive(House& from, Game::Houses::Building& end,
                        Enums::WarriorType type = Enums::WarriorType::Default) {
        // Calling the trigger by hand means distance and walking do not matter; the effect is
        // complete when this returns.
        WarriorBase& w = Spawn(from, end, type);
        end.OnTriggerEnter(*w.hitTrigger);
        return w;
    }

    // Sent by the house along its way when there is one (so the house counts it), else
    // straight from the pool.
    WarriorBase& Spawn(House& from, Game::Houses::Building& end, Enums::WarriorType type) {
        WayBase* way = from.GetWayWith(end);
        if (!way) {
            WarriorBase* w = pools.pool.Spawn(pools.model);
            w->OnSpawned(from, end, type, &pools.pool);
            return *w;
        }
        // The way is stopped first so that it sends none of its own: the warrior made below must
        // be the single newcomer.
        way->StopSpawn();
        from.spawnedWarrior = type;
        std::vector<WarriorBase*> before = Walking();
        from.SpawnWarrior(*way);
        // The new warrior is found by comparing the walking ones before and after the call. A copy
        // reused from the pool is still recognised, because it was not walking before.
        for (WarriorBase* w : Walking())
            if (std::find(before.begin(), before.end(), w) == before.end()) return *w;
        ADD_FAILURE() << "the house sent nobody";
        return *before.front();
    }

    std::vector<WarriorBase*> Walking() {
        std::vector<WarriorBase*> out;
        if (Engine::GameObject* group = world.Find("Warriors"))
            for (auto* w : group->GetComponentsInChildren<WarriorBase>())
                if (w->CanMove()) out.push_back(w);
        return out;
    }

    static int ActivePieces(const std::vector<Engine::GameObject*>& pieces) {
        int n = 0;
        for (auto* p : pieces) n += p->ActiveSelf() ? 1 : 0;
        return n;
    }
    static std::vector<Engine::GameObject*> Pieces(const Resource& r) {
        std::vector<Engine::GameObject*> out;
        for (const auto& g : r.goldElements) out.push_back(g.Get());
        return out;
    }
};

TEST_F(ResourceTest, StartsWithItsStockAsAPlainNumberAndOnePiecePerUnit) {
    Resource& r = Pile("Gold", {6, 0, 0}, 60);
    EXPECT_EQ(r.HouseLevel().Value(), 60);
    EXPECT_EQ(r.HouseLevelText().Value(), "60") << "no \"Max\" on a pile";
    EXPECT_EQ(r.goldElements.size(), 60u);
    EXPECT_EQ(r.OwnerPtr(), nullptr);
    ASSERT_TRUE(r.loopParticle);
    EXPECT_TRUE(r.loopParticle->ActiveSelf());
    EXPECT_TRUE(r.IsExist());
}

// Stock S, carrying amount A: the pile keeps S - A when that is at least 1, else it empties.
TEST_F(ResourceTest, AWarriorTakesUpToItsCarryingAmountAndTurnsBack) {
    struct Case {
        int stock, carry, stockAfter, taken;
        bool switchedOff;
    };
    float x = 0.0f;
    // With 5 and 3 the pile keeps 2; with 2 and 3 the warrior takes just the 2 there are; 3 and 3
    // shows that an exact fit empties it too. Carrying 0 leaves the pile at 4, yet the warrior
    // still turns back, sets off the sound and counts as a carrier.
    for (Case c : {Case{5, 3, 2, 3, false}, Case{2, 3, 0, 2, true}, Case{3, 3, 0, 3, true},
                   Case{4, 0, 4, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock << " carry " << c.carry);
        SetCarry(Enums::WarriorType::Default, c.carry);
        x += 20.0f;
        House& h = MakeHouse("H", human, {x, 0, 0}, 5);
        Resource& r = Pile("Gold", {x + 6, 0, 0}, c.stock);
        Draw(*human, h, r);
        ASSERT_EQ(r.AddedWays().Count(), 1u);
        // Copied before the warrior arrives, because goldElements drops the taken pieces at once
        // while their objects need some frames to shrink away.
        const auto pieces = Pieces(r);
        sounds.played.clear();

        WarriorBase& w = Arrive(h, r);
        EXPECT_EQ(r.HouseLevel().Value(), c.stockAfter);
        EXPECT_EQ(r.HouseLevelText().Value(), std::to_string(c.stockAfter));
        EXPECT_EQ(r.goldElements.size(), static_cast<std::size_t>(c.stock - c.taken));
        EXPECT_EQ(w.Defense(), 1 + c.taken);
        EXPECT_EQ(w.EndPos(), h.SpawnPosition()) << "walks home";
        EXPECT_EQ(h.SpawnedWarriorCount(), 0u) << "no longer counted as outgoing by its house";
        EXPECT_EQ(r.CarryingWarriorCount(), 1u);
        EXPECT_EQ(sounds.Count("GetResources"), 1);
        EXPECT_EQ(r.IsSwitchedOff(), c.switchedOff);
        EXPECT_EQ(r.AddedWays().Count(), c.switchedOff ? 0u : 1u);
        EXPECT_EQ(h.AddedWays().Count(), c.switchedOff ? 0u : 1u);

        Frames(15);  // the taken pieces shrink away
        EXPECT_EQ(ActivePieces(pieces), c.stock - c.taken);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool kept = i < static_cast<std::size_t>(c.stock - c.taken);
            EXPECT_EQ(pieces[i]->ActiveSelf(), kept) << "taken from the end, piece " << i;
        }
        // The 0.3 s just run is too short for the 6 units home, so the warrior is still carrying;
        // despawning it on the way must also take it off the pile's count.
        w.Despawn();
        EXPECT_EQ(r.CarryingWarriorCount(), 0u);
    }
}

TEST_F(ResourceTest, TheWarriorThatEmptiesThePileSwitchesItOffAndCutsEveryWay) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {0, 0, 12}, 5);
    Resource& r = Pile("Gold", {6, 0, 6}, 5);
    Draw(*human, a, r);
    Draw(*ai, b, r);
    ASSERT_EQ(r.AddedWays().Count(), 2u);

    WarriorBase& first = Arrive(a, r);
    EXPECT_EQ(r.HouseLevel().Value(), 2);
    EXPECT_EQ(first.Defense(), 4);
    WarriorBase& second = Arrive(b, r);
    EXPECT_EQ(second.Defense(), 3) << "takes the 2 that are left";
    EXPECT_EQ(r.HouseLevel().Value(), 0);
    EXPECT_EQ(sounds.Count("GetResources"), 1) << "only for the human's warrior";

    EXPECT_TRUE(r.IsSwitchedOff());
    EXPECT_EQ(r.AddedWays().Count(), 0u);
    EXPECT_EQ(a.AddedWays().Count(), 0u);
    EXPECT_EQ(b.AddedWays().Count(), 0u);
    EXPECT_EQ(ways.NumActive(), 0u);
    EXPECT_FALSE(r.loopParticle->ActiveSelf());
    EXPECT_EQ(r.HitCollider()->GetGameObject().Layer(), 9);
    EXPECT_FALSE(r.SelectCollider()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(r.ContactTrigger()->GetGameObject().ActiveInHierarchy())
        << "warriors still on their way must be able to turn back";

    // Gone from the game 4 s of real time later, whatever the time scale.
    world.GetTime().SetTimeScale(0.25f);
    // 195 frames are 3.9 s and the ten more make 4.1 s. Counted in game time at a scale of 0.25,
    // the four seconds would need 800 frames and the pile would still be there.
    Frames(195);
    EXPECT_TRUE(r.IsExist());
    Frames(10);
    EXPECT_FALSE(r.IsExist());
}

TEST_F(ResourceTest, WarriorsNotSentHereOrThatAlreadyTookPass) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& other = MakeHouse("O", ai, {0, 0, 12}, 5);
    Resource& r = Pile("Gold", {6, 0, 0}, 9);
    Resource& elsewhere = Pile("Far", {-6, 0, 0}, 9);

    WarriorBase& toHouse = Arrive(a, other);
    toHouse.Despawn();
    // No way is drawn in this test, so Spawn takes these warriors straight from the pool. One is
    // bound for a house and the next for another pile, so the pile must check that it is itself
    // the destination.
    WarriorBase& passing = Spawn(a, other, Enums::WarriorType::Default);
    r.OnTriggerEnter(*passing.hitTrigger);
    WarriorBase& toOtherPile = Spawn(a, elsewhere, Enums::WarriorType::Default);
    r.OnTriggerEnter(*toOtherPile.hitTrigger);
    EXPECT_EQ(r.HouseLevel().Value(), 9);
    EXPECT_EQ(passing.Defense(), 1);
    EXPECT_EQ(toOtherPile.Defense(), 1);
    EXPECT_EQ(passing.EndPos(), other.SpawnPosition());

    WarriorBase& loaded = Arrive(a, r);
    // The second entry must change nothing: a repeated load would leave 3 in the pile and give a
    // defense of 7.
    r.OnTriggerEnter(*loaded.hitTrigger);
    EXPECT_EQ(r.HouseLevel().Value(), 6) << "one load per trip";
    EXPECT_EQ(loaded.Defense(), 4);
    EXPECT_EQ(r.CarryingWarriorCount(), 1u);
}

TEST_F(ResourceTest, AWayToAnEmptyPileIsCutAtOnce) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    Resource& empty = Pile("Empty", {6, 0, 0}, 0);
    // Draw takes a way from the pool and it is cut within the same call, with no frame run. It
    // must leave both buildings' lists, return to the pool and give the house its free way back.
    Draw(*human, a, empty);
    EXPECT_EQ(empty.AddedWays().Count(), 0u);
    EXPECT_EQ(a.AddedWays().Count(), 0u);
    EXPECT_EQ(a.FreeWaysCount().Value(), a.AvailableWays().Value());
    EXPECT_EQ(ways.NumActive(), 0u);

    // Also once a pile has been emptied by a warrior.
    Resource& r = Pile("Gold", {-6, 0, 0}, 3);
    Arrive(a, r);
    ASSERT_TRUE(r.IsSwitchedOff());
    Draw(*human, a, r);
    EXPECT_EQ(r.AddedWays().Count(), 0u);
    EXPECT_EQ(a.AddedWays().Count(), 0u);
    EXPECT_EQ(ways.NumActive(), 0u);
}

// The whole trip on the physics step: the house gains strength plus load for each return, and
// the warrior that set out before the cut comes home too.
TEST_F(ResourceTest, CarriersWalkHomeAndRaiseTheirHouse) {
    House& h = MakeHouse("H", human, {0, 0, 0}, 10);
    Resource& r = Pile("Gold", {6, 0, 0}, 5);
    StartLevel();
    Draw(*human, h, r);
    ASSERT_TRUE(driver.RunUntil([&] { return h.HouseLevel().Value() > 10; }, 300));
    EXPECT_EQ(h.HouseLevel().Value(), 14);
    EXPECT_EQ(r.HouseLevel().Value(), 2);
    // The second load empties the pile and cuts the way, so no more warriors set out; the pool
    // reaches 0 when those already out are home.
    ASSERT_TRUE(driver.RunUntil([&] { return r.IsSwitchedOff(); }, 300));
    EXPECT_EQ(h.AddedWays().Count(), 0u);
    ASSERT_TRUE(driver.RunUntil([&] { return pools.pool.NumActive() == 0; }, 300))
        << "a warrior is left standing at the pile";
    EXPECT_EQ(r.CarryingWarriorCount(), 0u);
    // With the way gone the house may grow again, so the exact total also requires the last
    // carrier to be back before a growth step.
    EXPECT_EQ(h.HouseLevel().Value(), 18) << "10 + (1 + 3) + (1 + 2) + 1 from the one that found "
                                             "the pile empty";
}

TEST_F(ResourceTest, TeardownCancelsTheFinalSwitchOff) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    Resource& r = Pile("Gold", {6, 0, 0}, 1);
    Arrive(a, r);
    ASSERT_TRUE(r.IsSwitchedOff());
    // The reference r must not be used after this. The switch-off was due 4 s after the pile
    // emptied and 250 frames are 5 s, so the run passes that moment with the pile gone.
    Engine::GameObject::Destroy(r.GetGameObject());
    Frames(250);
    SUCCEED() << "the pending call did not touch the destroyed pile";
}

}  // namespace
}  // namespace GameplayTest
