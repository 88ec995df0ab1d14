/*
 * Exercises the tower from its level-driven stats through targeting and bullets to capture and
 * drawing. A tower keeps lists of the warriors and houses inside its detection sphere, and once
 * the level has started it fires at one of them per interval with a pooled bullet, which flies to
 * its target and takes effect there. Most cases place motionless warriors at measured distances
 * and count frames of 0.02 s, so the positions and frame numbers depend on the sphere radius and
 * the interval.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/art/Palette.h"
#include "game/houses/BulletFly.h"
#include "game/houses/Tower.h"
#include "game/houses/TowerDetectTrigger.h"
#include "support/pools/GenericPool.h"

namespace GameplayTest {
namespace {

using Game::Houses::BulletFly;
using Game::Houses::Tower;

// Towers at the origin of their own patch of ground; hostile warriors are placed standing
// (speed 0) where a case wants them, or walk in along a way.
class TowerTest : public GameplayFixture {
protected:
    Tower& MakeTower(const std::string& name, Game::Player::PlayerController* owner,
                     glm::vec3 position, int startLevel, int maxLevel = 50) {
        Engine::GameObject& go = world.CreateGameObject(name);
        // Kept inactive until the record and services are set, as MakeHouse does, and placed after
        // activation.
        go.SetActive(false);
        Tower& t = go.AddComponent<Tower>();
        Game::Levels::BuildingRecord r;
        r.id = name;
        r.buildingType = Enums::BuildingsType::Tower;
        r.maxLevel = maxLevel;
        r.startLevel = startLevel;
        r.hitCollider.radius = 0.5f;
        r.details = Game::Levels::TowerFields{};  // detection sphere of radius 4 at scale 1
        t.ApplyRecord(r, owner);
        t.Construct(flow, &sounds);
        go.SetActive(true);
        go.GetTransform().SetPosition(position);
        level.buildings.push_back(&t);
        return t;
    }

    // A warrior of from's owner standing at a point, bound for to.
    WarriorBase& Stand(House& from, Game::Houses::Building& to, glm::vec3 at,
                       Enums::WarriorType type = Enums::WarriorType::Default) {
        WarriorBase* w = pools.pool.Spawn(pools.model);
        w->OnSpawned(from, to, type, &pools.pool);
        // Speed and position are set after OnSpawned, so they hold whatever spawning gave the
        // warrior.
        w->speed = 0.0f;
        w->GetTransform().SetPosition(at);
        return *w;
    }

    static std::vector<BulletFly*> Flying(const Tower& t) {
        std::vector<BulletFly*> out;
        // The pool keeps its bullets between shots, so an active one is one in flight. A reference
        // whose object is gone gives null and is skipped.
        for (const auto& ref : t.BulletPool())
            if (Engine::GameObject* b = ref.Get(); b && b->ActiveSelf())
                out.push_back(b->GetComponent<BulletFly>());
        return out;
    }
};

TEST_F(TowerTest, StageRadiusAndIntervalFollowTheLevel) {
    struct Case {
        int level;
        int stage;
        float scale;
        float interval;
    };
    // Interval 60 / (2 * level + 60); sphere scale 0.5 + 1 per stage above the first.
    for (Case c :
         {Case{0, 1, 0.5f, 1.0f}, Case{9, 1, 0.5f, 60.0f / 78.0f}, Case{10, 2, 1.5f, 0.75f},
          Case{29, 2, 1.5f, 60.0f / 118.0f}, Case{30, 3, 2.5f, 0.5f}, Case{50, 3, 2.5f, 0.375f}}) {
        SCOPED_TRACE(c.level);
        Tower& t = MakeTower("T" + std::to_string(c.level), ai, {0, 0, 0}, c.level);
        Frames(1);
        EXPECT_EQ(t.AvailableWays().Value(), c.stage);
        EXPECT_EQ(t.houseArt->CurrentLevelIndex(), c.stage - 1);
        EXPECT_EQ(t.houseArt->ShownMesh(), "tower_" + std::to_string(c.stage));
        EXPECT_FLOAT_EQ(t.CurAttackRadius(), c.scale);
        // The sphere's own radius is 4, so the three stages reach 2, 6 and 10 units.
        EXPECT_FLOAT_EQ(t.towerDetectTrigger->WorldRadius(), 4.0f * c.scale);
        EXPECT_NEAR(t.CurAttackDelay(), c.interval, 1e-6f);
    }

    // 29 -> 30 by an own warrior in a started level: the wider sphere and the stage sound.
    House& h = MakeHouse("H", human, {40, 0, -6}, 0);
    Tower& t = MakeTower("Up", human, {40, 0, 0}, 29);
    StartLevel();
    WarriorBase& w = Stand(h, t, {40, 0, -3});
    // At speed 5 the warrior covers 0.1 a frame, so the 3 units to the tower take about 30 frames,
    // well within the limit of 100.
    w.speed = 5.0f;
    ASSERT_TRUE(driver.RunUntil([&] { return t.HouseLevel().Value() == 30; }, 100));
    Frames(1);
    EXPECT_FLOAT_EQ(t.towerDetectTrigger->WorldRadius(), 10.0f);
    EXPECT_EQ(sounds.Count("HouseStageUp"), 1);
    EXPECT_EQ(t.houseArt->StageParticlePlays(), 1);
}

TEST_F(TowerTest, JoinsItsOwnerWhenCreatedAndReadsTheOwnersLook) {
    // Set before the tower is made, because the check is on the look it takes at creation.
    human->towerMaterial = "tower_blue";
    Tower& t = MakeTower("T", human, {0, 0, 0}, 3);
    EXPECT_TRUE(human->Buildings.Contains(Engine::Ref<Game::Houses::Building>(&t)))
        << "before any frame";
    EXPECT_EQ(t.houseArt->material, "tower_blue");
    EXPECT_EQ(t.SelectCollider()->GetGameObject().Tag(), "Tower");
    EXPECT_EQ(t.BulletPool().size(), 3u);
    EXPECT_TRUE(Flying(t).empty());
    Tower& n = MakeTower("N", neutral, {20, 0, 0}, 3);
    EXPECT_TRUE(n.CanBeIgnoredToWin()) << "a neutral one, when neutral houses need not be taken";
}

TEST_F(TowerTest, FiresOncePerIntervalAfterTheLevelStarts) {
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 0);  // interval 1 s
    // Three warriors, all farther than 1 and nearer than 2, so targets are left for the second
    // shot.
    for (float x : {1.5f, -1.5f, 0.0f}) Stand(from, t, {x, 0, x == 0.0f ? 1.6f : 0.0f});
    Frames(60);
    EXPECT_EQ(sounds.Count("PlayerTowerShoot"), 0) << "nothing before the level starts";
    StartLevel();  // frame 1; the first shot about 50 frames (1 s) later, the next 1 s after
    // Counting the frame in StartLevel, the checks fall at frames 48, 54, 98 and 104, on either
    // side of 50 and 100. That proves both the timing and that no extra shot comes in between.
    Frames(47);
    EXPECT_EQ(sounds.Count("PlayerTowerShoot"), 0);
    Frames(6);
    EXPECT_EQ(sounds.Count("PlayerTowerShoot"), 1);
    Frames(44);
    EXPECT_EQ(sounds.Count("PlayerTowerShoot"), 1);
    Frames(6);
    EXPECT_EQ(sounds.Count("PlayerTowerShoot"), 2);
}

TEST_F(TowerTest, WarriorsWithinMinRadiusAreNeverShot) {
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    StartLevel();
    for (float distance : {0.9f, 1.0f, 1.1f}) {
        SCOPED_TRACE(distance);
        // Puts the towers at 90, 100 and 110, and 10 units between them is far more than the reach
        // of 2, so no tower sees another's warrior.
        const float x = distance * 100.0f;
        Tower& t = MakeTower("T", ai, {x, 0, 0}, 0);
        WarriorBase& w = Stand(from, t, {x + distance, 0, 0});
        Frames(75);
        // The limit itself is still too near: a warrior at exactly 1.0 is spared. It stays in the
        // list of warriors in radius, which shows that it was seen and passed over.
        const bool shot = distance > 1.0f;
        EXPECT_EQ(t.WarriorsInRadius().size(), shot ? 0u : 1u);
        EXPECT_EQ(w.CheckIfCanBeAttacked(), !shot) << "a shot warrior is dying";
    }
}

TEST_F(TowerTest, ChoosesTheNearestWarriorBeforeAnyHouse) {
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    MakeHouse("Near", human, {0, 0, 1.3f}, 5);
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 0);
    // The farther warrior is made first, so picking by order of arrival would fail. The house at
    // 1.3 is nearer than both, so picking by distance alone would fail too.
    WarriorBase& far = Stand(from, t, {1.9f, 0, 0});
    WarriorBase& near = Stand(from, t, {-1.4f, 0, 0});
    StartLevel();
    Frames(53);
    auto flying = Flying(t);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->Target(), &near);
    EXPECT_EQ(flying[0]->MainOwner(), ai);
    ASSERT_TRUE(driver.RunUntil([&] { return !near.GetGameObject().ActiveSelf(); }, 60));
    EXPECT_TRUE(far.CheckIfCanBeAttacked());
}

TEST_F(TowerTest, ShootsOnlyHostileHousesAboveZeroAndEachBulletTakesOneLevel) {
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 0);
    House& own = MakeHouse("Own", ai, {0, 0, 1.2f}, 5);
    House& empty = MakeHouse("Empty", human, {-1.5f, 0, 0}, 0);
    StartLevel();
    Frames(60);
    EXPECT_TRUE(Flying(t).empty());
    EXPECT_TRUE(t.CanAttack()) << "no target: it waits ready";
    // Both houses are listed as inside the sphere, so it is the choice of target that rejects
    // them, one for its owner and the other for its level of 0.
    EXPECT_EQ(t.HousesInRadius().size(), 2u);

    House& target = MakeHouse("Target", human, {1.8f, 0, 0}, 5);
    // The interval has long passed without a target, so the shot comes almost at once instead of a
    // full second later.
    Frames(2);
    ASSERT_EQ(Flying(t).size(), 1u);
    EXPECT_TRUE(Flying(t)[0]->CanFlyToTower());
    ASSERT_TRUE(driver.RunUntil([&] { return Flying(t).empty(); }, 30));
    EXPECT_EQ(target.HouseLevel().Value(), 4);
    EXPECT_EQ(own.HouseLevel().Value(), 5);
    EXPECT_EQ(empty.HouseLevel().Value(), 0);

    // The next shot's house goes away in flight: the bullet still ends at the point.
    ASSERT_TRUE(driver.RunUntil([&] { return !Flying(t).empty(); }, 60));
    // Destroying the house leaves the bullet without its target, and it must still finish instead
    // of staying in the air.
    world.Destroy(target.GetGameObject());
    EXPECT_TRUE(driver.RunUntil([&] { return Flying(t).empty(); }, 30));
}

TEST_F(TowerTest, ABulletWhoseTargetWentAwayFliesToItsLastPointAndVanishes) {
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 0);
    WarriorBase& w = Stand(from, t, {1.9f, 0, 0});
    // Stands about 1.96 away against 1.9 for the first warrior, so it is in reach but not the one
    // chosen, and it is close enough to the landing point to show a wrong hit.
    WarriorBase& other = Stand(from, t, {1.9f, 0, 0.5f});
    StartLevel();
    Frames(53);
    ASSERT_EQ(Flying(t).size(), 1u);
    BulletFly& b = *Flying(t)[0];
    // Read before Despawn, while the warrior still stands where the bullet saw it last.
    const glm::vec3 last = w.GetTransform().Position();
    w.Despawn();
    Frames(1);
    EXPECT_FALSE(b.IsTracking());
    EXPECT_EQ(b.LastPos(), last);
    ASSERT_TRUE(driver.RunUntil([&] { return !b.GetGameObject().ActiveSelf(); }, 30));
    EXPECT_LT(glm::distance(b.GetTransform().Position(), last), 0.5f);
    EXPECT_TRUE(other.CheckIfCanBeAttacked()) << "what it meets on the way is not its target";
}

// A bullet lands on warriors' "BulletAim" colliders, not on their bodies; whichever aim it
// touches, only its own target dies.
TEST_F(TowerTest, ABulletEndsOnAnAimAndKillsOnlyItsOwnTarget) {
    struct Case {
        const char* name;
        bool bystander;  // the tower's own warrior standing on the bullet's line
        bool targetAim;
    };
    StartLevel();
    float x = 0.0f;
    for (const Case c : {Case{"its target's aim", false, true},
                         Case{"another warrior's aim on the way", true, true},
                         Case{"a body without an aim", false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own ground 100 units on, so towers and warriors left from earlier
        // cases cannot interfere.
        x += 100.0f;
        House& from = MakeHouse("H", human, {x, 0, -30}, 0);
        House& own = MakeHouse("Own", ai, {x, 0, 30}, 0);
        Tower& t = MakeTower("T", ai, {x, 0, 0}, 0);
        // The bullet starts 2 above the tower and flies straight at the target.
        WarriorBase& target = Stand(from, t, {x + 1.9f, 0, 0});
        target.GetTransform().Find("BulletAim")->GetGameObject().SetActive(c.targetAim);
        // The bullet goes from height 2 above the tower to height 0 at 1.9, so the point halfway
        // is 0.95 along and 1.0 up, right where this warrior stands. It belongs to the tower's
        // owner, so it is never chosen as a target.
        WarriorBase* bystander = c.bystander ? &Stand(own, t, {x + 0.95f, 1.0f, 0}) : nullptr;
        ASSERT_TRUE(driver.RunUntil([&] { return !Flying(t).empty(); }, 120));
        BulletFly& b = *Flying(t)[0];
        ASSERT_EQ(b.Target(), &target);
        const bool ended = driver.RunUntil([&] { return !b.GetGameObject().ActiveSelf(); }, 30);
        // Without an aim to touch, the bullet arrives at the body but does not end, and the target
        // lives. The distance check below shows that it did get there.
        EXPECT_EQ(ended, c.targetAim);
        EXPECT_EQ(target.CheckIfCanBeAttacked(), !c.targetAim);
        const glm::vec3 landed =
            bystander ? bystander->GetTransform().Position() : target.GetTransform().Position();
        EXPECT_LT(glm::distance(b.GetTransform().Position(), landed), 0.6f);
        if (bystander) EXPECT_TRUE(bystander->CheckIfCanBeAttacked()) << "not its target";
    }
}

TEST_F(TowerTest, HostileWarriorsLowerAndCaptureAtZeroOwnOnesReinforceUpToMax) {
    House& h = MakeHouse("H", human, {0, 0, -6}, 30);
    Tower& t = MakeTower("T", neutral, {0, 0, 0}, 1, 10);
    // All warriors count as too near under this limit, so the tower's level changes only through
    // those that reach it.
    t.minRadius = 100.0f;  // never shoots: only the contacts count here
    StartLevel();
    Draw(*human, h, t);
    ASSERT_TRUE(driver.RunUntil([&] { return t.HouseLevel().Value() == 0; }, 200));
    EXPECT_EQ(t.OwnerPtr(), neutral) << "0 is not below 0";
    // The first hit takes the level from 1 to 0 and the owner stays; the next one would go below 0
    // and captures instead. That makes two level-down sounds and one capture, and the level stays
    // at 0.
    ASSERT_TRUE(driver.RunUntil([&] { return t.OwnerPtr() == human; }, 100));
    EXPECT_EQ(t.HouseLevel().Value(), 0);
    EXPECT_FALSE(t.CanBeIgnoredToWin());
    EXPECT_TRUE(human->Buildings.Contains(Engine::Ref<Game::Houses::Building>(&t)));
    EXPECT_EQ(sounds.Count("HouseLevelDown"), 2);
    EXPECT_EQ(sounds.Count("CaptureHouse"), 1);

    // Now the human's warriors reinforce it; a defence-3 warrior at max - 2 stops at max.
    ASSERT_TRUE(driver.RunUntil([&] { return t.HouseLevel().Value() >= 8; }, 600));
    // The level has to stand at exactly 8 before the strong warrior arrives, so that its 3 would
    // make 11 and the result of 10 shows the cap.
    h.CleanPoolObjects();
    Frames(1);
    ASSERT_EQ(t.HouseLevel().Value(), 8);
    WarriorBase& strong = Stand(h, t, {0, 0, -3}, Enums::WarriorType::Defense);
    strong.speed = 5.0f;
    ASSERT_TRUE(driver.RunUntil([&] { return !strong.GetGameObject().ActiveSelf(); }, 100));
    EXPECT_EQ(t.HouseLevel().Value(), 10);
    EXPECT_EQ(t.HouseLevelText().Value(), "Max");
}

TEST_F(TowerTest, ACaptureSwapsWhichWarriorsInsideAreTargets) {
    House& h = MakeHouse("H", human, {0, 0, -30}, 0);
    House& a = MakeHouse("A", ai, {30, 0, 0}, 0);
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 0);
    // The human's warrior is nearer, at 1.6 against 1.8, so a tower that ignored the change of
    // owner would pick it.
    WarriorBase& mine = Stand(h, t, {1.6f, 0, 0});
    WarriorBase& theirs = Stand(a, t, {-1.8f, 0, 0});
    Frames(2);
    ASSERT_EQ(t.WarriorsInRadius(), std::vector<WarriorBase*>{&mine});
    // The list is checked with no frame in between, so the change of owner itself must sort the
    // warriors inside anew.
    t.SetNewOwner(*human);
    EXPECT_EQ(t.WarriorsInRadius(), std::vector<WarriorBase*>{&theirs});
    StartLevel();
    ASSERT_TRUE(driver.RunUntil([&] { return !Flying(t).empty(); }, 60));
    EXPECT_EQ(Flying(t)[0]->Target(), &theirs);
    Frames(60);
    EXPECT_TRUE(mine.CheckIfCanBeAttacked()) << "the new owner's warrior is never shot";
}

TEST_F(TowerTest, AFourthBulletInFlightIsANewCopyThatStaysInThePool) {
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 50);  // interval 0.375 s
    t.bulletSpeed = 0.5f;                          // slow enough for four to be in the air
    // Distances run from about 4.3 to 5.9, inside the reach of 10 that a level 50 tower has.
    for (int i = 0; i < 4; ++i) Stand(from, t, {1.5f + 0.25f * i, 0, 4.0f + 0.5f * i});
    StartLevel();
    // Four shots at 0.375 s need about 75 frames, so 200 leave ample room. The pool starts with
    // three bullets, and the fourth has to be added to it.
    ASSERT_TRUE(driver.RunUntil([&] { return Flying(t).size() == 4; }, 200));
    EXPECT_EQ(t.BulletPool().size(), 4u);
    std::vector<WarriorBase*> targets;
    for (BulletFly* b : Flying(t)) targets.push_back(b->Target());
    std::sort(targets.begin(), targets.end());
    // unique finds only neighbouring duplicates, hence the sort. It returns the end when no
    // warrior is targeted twice.
    EXPECT_EQ(std::unique(targets.begin(), targets.end()), targets.end()) << "one each";

    // Taken down with its bullets in the air: they go with it and their targets live on.
    world.Destroy(t.GetGameObject());
    Frames(60);
    for (WarriorBase* w : targets) EXPECT_TRUE(w->CheckIfCanBeAttacked());
}

TEST_F(TowerTest, IsDrawnByItsLiveStageAndOwnerWithItsBulletsInFlight) {
    Engine::RenderLibrary library;
    Game::Art::BuildGameMeshes(library);
    Game::Art::GameSceneDrawer drawer(world, library);
    ai->towerMaterial = "tower_red";
    human->towerMaterial = "tower_blue";
    House& from = MakeHouse("H", human, {0, 0, -30}, 0);
    // Level 15 is in the second stage, so the mesh looked for is tower_2, before and after the
    // change of owner.
    Tower& t = MakeTower("T", ai, {0, 0, 0}, 15);
    Stand(from, t, {2.0f, 0, 0});
    StartLevel();
    // Builds a new frame at each call, so the answer shows the world as it is now. A mesh with no
    // batch gives an empty list, the same as one drawn zero times.
    auto instances = [&](const char* mesh) -> std::vector<Engine::MeshInstance> {
        Engine::RenderFrame frame;
        drawer.Build(frame);
        const Engine::MeshBatch* batch = frame.FindBatch(library.MeshId(mesh));
        return batch ? batch->instances : std::vector<Engine::MeshInstance>{};
    };
    ASSERT_EQ(instances("tower_2").size(), 1u);
    EXPECT_EQ(instances("tower_2")[0].color, Game::Art::kOwnerOrange);
    EXPECT_TRUE(instances(Game::Art::kBulletMesh).empty());
    ASSERT_TRUE(driver.RunUntil([&] { return !Flying(t).empty(); }, 60));
    EXPECT_EQ(instances(Game::Art::kBulletMesh).size(), 1u);

    // Only the owner changes and the level stays, so the same mesh must come back in the other
    // colour.
    t.SetNewOwner(*human);
    Frames(1);
    ASSERT_EQ(instances("tower_2").size(), 1u);
    EXPECT_EQ(instances("tower_2")[0].color, Game::Art::kOwnerBlue);
}

}  // namespace
}  // namespace GameplayTest
