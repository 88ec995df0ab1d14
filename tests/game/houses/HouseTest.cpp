/*
 * Checks how a house grows, sends warriors, takes damage and changes owner, by stepping the
 * fixture's world. Some tests let warriors walk and wait with RunUntil, where the frame limit
 * leaves room for the trip; others call SpawnWarrior or GetDamage directly, so that travel time
 * plays no part. Expected times follow from frames of 0.02 s.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/physics/Collider.h"

namespace GameplayTest {
namespace {

class HouseTest : public GameplayFixture {};

TEST_F(HouseTest, GrowsOneStepPerGrowTimeAndRaisesTheStageAtTen) {
    House& h = MakeHouse("A", human, {0, 0, 0}, 9);
    House& n = MakeHouse("N", neutral, {10, 0, 0}, 9);
    StartLevel();
    // Both grow times checked here fit 2.0 * (1 + 0.9 / sqrt(n)) with n the available ways: 3.8 s
    // for one way at level 9 and about 3.27 s for two at level 10.
    EXPECT_FLOAT_EQ(h.GrowTime(), 3.8f);
    EXPECT_EQ(h.AvailableWays().Value(), 1);
    Frames(185);  // 3.72 s
    EXPECT_EQ(h.HouseLevel().Value(), 9);
    // StartLevel ran one frame as well, so this makes 196 frames or 3.92 s, just past 3.8 s and
    // far short of a second step.
    Frames(10);
    EXPECT_EQ(h.HouseLevel().Value(), 10);
    EXPECT_EQ(n.HouseLevel().Value(), 9) << "neutral houses never grow";
    EXPECT_EQ(h.AvailableWays().Value(), 2);
    EXPECT_EQ(h.FreeWaysCount().Value(), 2);
    EXPECT_EQ(h.houseArt->CurrentLevelIndex(), 1);
    EXPECT_EQ(h.houseArt->StageParticlePlays(), 1);
    EXPECT_EQ(sounds.Count("HouseStageUp"), 1);
    EXPECT_NEAR(h.GrowTime(), 2.0f * (1.0f + 0.9f / std::sqrt(2.0f)), 1e-5f);
}

TEST_F(HouseTest, StopsGrowingWithAWayAndShowsMaxAtTheTop) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 4, 5);
    House& b = MakeHouse("B", human, {0, 0, 30}, 0);
    StartLevel();
    EXPECT_EQ(a.HouseLevelText().Value(), "4");
    Frames(200);
    EXPECT_EQ(a.HouseLevel().Value(), 5);
    EXPECT_EQ(a.HouseLevelText().Value(), "Max");
    Frames(200);
    EXPECT_EQ(a.HouseLevel().Value(), 5) << "never above maxLevel";

    Draw(*human, b, a);
    EXPECT_FALSE(b.IsGrowing());
    int before = b.HouseLevel().Value();
    Frames(300);
    EXPECT_EQ(b.HouseLevel().Value(), before);
}

TEST_F(HouseTest, SpawnIntervalFollowsLevelAndWayCount) {
    struct Case {
        int level;
        int ways;
        float interval;
    };
    // Level and way count act as separate factors: level 40 gives 0.75, three ways give 1.4, and
    // together 0.75 * 1.4 = 1.05. Draw does not check for free ways, so even the level 0 house can
    // get three.
    for (Case c : {Case{0, 1, 1.0f}, Case{40, 1, 0.75f}, Case{40, 3, 1.05f}, Case{0, 3, 1.4f}}) {
        House& h = MakeHouse("H" + std::to_string(c.level), human, {0, 0, 0}, c.level);
        for (int i = 0; i < c.ways; ++i)
            Draw(*human, h, MakeHouse("T" + std::to_string(i), ai, {5.0f * (i + 1), 0, 40}, 1));
        Frames(1);
        EXPECT_NEAR(h.SpawnWarriorTime(), c.interval, 1e-5f) << c.level << " / " << c.ways;
    }
}

TEST_F(HouseTest, SendsAtMostFiftyWarriors) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 0);
    House& b = MakeHouse("B", ai, {0, 0, 100}, 0);
    WayBase* way = Draw(*human, a, b);
    // No frame runs between the calls, so no warrior can arrive and free a place: the last ten
    // calls must send nobody.
    for (int i = 0; i < 60; ++i) a.SpawnWarrior(*way);
    EXPECT_EQ(a.SpawnedWarriorCount(), 50u);
    EXPECT_EQ(pools.pool.NumActive(), 50u);
    a.DespawnAllWarriors();
    EXPECT_EQ(a.SpawnedWarriorCount(), 0u);
    EXPECT_EQ(pools.pool.NumActive(), 0u);
}

TEST_F(HouseTest, HostileWarriorsEmptyThenCaptureAndTheWaysAreCut) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 10);
    House& b = MakeHouse("B", ai, {6, 0, 0}, 1);
    House& c = MakeHouse("C", ai, {-6, 0, 0}, 1);
    StartLevel();
    int attacks = 0;
    Engine::Disposable d = b.HouseUnderAttack().Subscribe([&](const auto& e) {
        EXPECT_EQ(e.building, &b);
        ++attacks;
    });
    Draw(*ai, b, c);
    Draw(*human, a, b);
    EXPECT_EQ(attacks, 1);
    // Two ways touch b now, but a's hostile one is not in b's list; the one counted is b's own way
    // to C.
    EXPECT_EQ(b.AddedWays().Count(), 1u);

    // First warrior after 1 s, walking 6 units at 5 per second: level 1 -> 0, owner kept.
    ASSERT_TRUE(driver.RunUntil([&] { return b.HouseLevel().Value() == 0; }, 150));
    EXPECT_EQ(b.OwnerPtr(), ai);
    // The strike that brings the level to 0 does not capture; the next one, about a second later,
    // finds it at 0 and changes the owner, leaving the level at 0.
    ASSERT_TRUE(driver.RunUntil([&] { return b.OwnerPtr() == human; }, 100));
    EXPECT_EQ(b.HouseLevel().Value(), 0);
    EXPECT_EQ(b.AddedWays().Count(), 0u) << "its own way to C is cut";
    EXPECT_EQ(c.AddedWays().Count(), 0u);
    EXPECT_FALSE(b.CanBeIgnoredToWin());
    EXPECT_TRUE(human->Buildings.Contains(Engine::Ref<Game::Houses::Building>(&b)));
    EXPECT_FALSE(ai->Buildings.Contains(Engine::Ref<Game::Houses::Building>(&b)));
    EXPECT_EQ(sounds.Count("CaptureHouse"), 1);
    EXPECT_GE(b.houseArt->HitEffectCount(), 2);
    Frames(1);
    EXPECT_EQ(b.houseArt->material, "HumanHouse") << "the new owner's look at the next frame";
    EXPECT_GE(flow.houseParamsCalls, 1);
}

// Shaped like the shipped maps: the hit collider raised to the house's middle, the spawn point
// in front of the door, and a look that places the collider's node at the same height.
TEST_F(HouseTest, WarriorsStrikeAHouseWithARaisedHitColliderWithOrWithoutItsLook) {
    auto shipped = [](Game::Levels::BuildingRecord& r) {
        r.hitCollider.center = {0.0f, 0.6f, 0.0f};
        r.hitCollider.radius = 0.8f;
        r.spawnPosition = {0.0f, 0.0f, 0.8f};
    };
    Game::Levels::HouseParams look;
    look.spawnPosition = {0.0f, 0.0f, 0.8f};
    look.wayPosition = {0.0f, 0.3f, 0.0f};
    look.hitColliderPos = {0.0f, 0.6f, 0.0f};
    StartLevel();
    for (bool wearsLook : {false, true}) {
        SCOPED_TRACE(wearsLook ? "with the look" : "authored only");
        const float x = wearsLook ? 20.0f : 0.0f;
        House& a = MakeHouse("A", human, {x, 0, -8}, 10, 50, Enums::WarriorType::Default, shipped);
        House& b = MakeHouse("B", ai, {x, 0, 0}, 1, 50, Enums::WarriorType::Default, shipped);
        if (wearsLook) b.SetHouseParams(look);
        // Record and look both give a height of 0.6; if they were added, the centre would sit at
        // 1.2 and the distance below would be 0.6.
        glm::vec3 hit = b.HitCollider()->ComputeWorldShape().center;
        EXPECT_NEAR(glm::distance(hit, glm::vec3(x, 0.6f, 0.0f)), 0.0f, 1e-5f)
            << "the look places the collider, it does not raise it again";
        Draw(*human, a, b);
        EXPECT_TRUE(driver.RunUntil([&] { return b.HouseLevel().Value() == 0; }, 200));
    }
}

TEST_F(HouseTest, ReinforcementAtTheTopSendsOneExtraWarriorOfTheArrivingType) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 0, 50, Enums::WarriorType::Defense);
    House& b = MakeHouse("B", human, {6, 0, 0}, 9, 10);
    House& c = MakeHouse("C", ai, {6, 0, 50}, 5);
    StartLevel();
    // With a way of its own b does not grow, so its step from 9 to 10 has to come from a's
    // warrior. The way also gives the extra warrior somewhere to go.
    Draw(*human, b, c);
    Draw(*human, a, b);
    // b's own warriors go to c; the first Defense warrior (defense 3) arrives from a.
    ASSERT_TRUE(driver.RunUntil([&] { return b.HouseLevel().Value() == 10; }, 200));
    bool extra = false;
    // b sends Default warriors itself, so a Defense one that started at b must be the extra one.
    for (auto* w : world.Find("Warriors")->GetComponentsInChildren<WarriorBase>())
        if (w->StartHouse() == &b && w->WarriorType() == Enums::WarriorType::Defense) extra = true;
    EXPECT_TRUE(extra);
}

TEST_F(HouseTest, LevelDropBelowTheStageKeepsWays) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 12);
    Draw(*human, a, MakeHouse("B", ai, {0, 0, 40}, 1));
    Draw(*human, a, MakeHouse("C", ai, {10, 0, 40}, 1));
    Frames(1);
    EXPECT_EQ(a.FreeWaysCount().Value(), 0);
    // 12 - 4 = 8 leaves one available way for the two already drawn, so the free count goes to 1 -
    // 2 = -1; code reading it must accept a negative number.
    a.GetDamage(4);
    Frames(1);
    EXPECT_EQ(a.AvailableWays().Value(), 1);
    EXPECT_EQ(a.AddedWays().Count(), 2u);
    EXPECT_EQ(a.FreeWaysCount().Value(), -1);
    EXPECT_EQ(a.DebrisPlayCount(), 1) << "12 -> 8 crosses a tens boundary";
}

TEST_F(HouseTest, ArmagedonDrainsFromTheLevelAtTheBlast) {
    House& a = MakeHouse("A", ai, {0, 0, 0}, 20);
    // Damage beyond the level stops at 0 and, unlike a warrior's strike, does not change the
    // owner. Negative damage, used below, raises the level.
    a.GetDamage(100);
    EXPECT_EQ(a.HouseLevel().Value(), 0);
    EXPECT_EQ(a.OwnerPtr(), ai);
    a.GetDamage(-7);  // level 7 again
    a.SetArmagedonLauncher([](Game::Houses::Building&) { return 0.5f; });
    a.UseArmagedon();
    Frames(10);
    a.GetDamage(-3);  // grows to 10 during the delay
    // The launcher's 0.5 s is 25 frames, so after these 30 in all the drain has run for about 0.1
    // s: begun, not finished.
    Frames(20);
    EXPECT_GT(a.HouseLevel().Value(), 0);
    EXPECT_LE(a.HouseLevel().Value(), 10);
    Frames(60);
    EXPECT_EQ(a.HouseLevel().Value(), 0);
    EXPECT_EQ(a.OwnerPtr(), ai);
}

}  // namespace
}  // namespace GameplayTest
