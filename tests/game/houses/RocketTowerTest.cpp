/*
 * Runs rocket towers in a simulated world and checks how they aim, fire, change hands and get
 * drawn. A typical case makes a tower, starts the level, gives it a path with Aim, then steps
 * frames and reads the path's launch count and rockets. Time is counted in frames, 50 to the
 * second, so firing checks bracket the expected frame by a few on both sides. Tower and path are
 * tied together: destroying the path frees the tower's single way, and a capture or a new aim
 * destroys the path. Some cases call Attack themselves and push the automatic shot far off with a
 * long first delay.
 */
#include <glm/geometric.hpp>

#include "RocketTowerFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/art/Palette.h"
#include "game/houses/Tower.h"
#include "game/player/AiPlayerController.h"

namespace GameplayTest {
namespace {

using Game::Houses::RocketTowerArt;

class RocketTowerTest : public RocketTowerFixture {};

// The levels sit on both sides of the two stage limits: 9 and 10, then 29 and 30. The interval
// shrinks smoothly while the stage jumps: level 10 gives 30 / 80 = 0.375 s and level 40 gives 30 /
// 140 = 0.2143 s.
TEST_F(RocketTowerTest, StageMeshesAndFiringIntervalFollowTheLevel) {
    struct Case {
        int level;
        int stage;
        float interval;
    };
    // Interval 0.5 * 60 / (2 * level + 60).
    for (Case c : {Case{0, 1, 0.5f}, Case{9, 1, 30.0f / 78.0f}, Case{10, 2, 0.375f},
                   Case{29, 2, 30.0f / 118.0f}, Case{30, 3, 0.25f}, Case{40, 3, 0.214285f}}) {
        SCOPED_TRACE(c.level);
        RocketTower& t = MakeRocketTower("R" + std::to_string(c.level), ai, {0, 0, 0}, c.level);
        Frames(1);
        EXPECT_EQ(t.CurStageUpLevel(), c.stage);
        const RocketTowerArt& art = *t.rocketTowerArt;
        EXPECT_EQ(art.CurrentLevelIndex(), c.stage - 1);
        // This has to be an ASSERT because the next two checks index the list. Slot 0 holds the
        // base and slot 1 the launcher, and both must follow the stage.
        ASSERT_EQ(art.objectsMeshFilter.size(), 2u);
        EXPECT_EQ(art.objectsMeshFilter[0].mesh, Game::Art::RocketTowerBaseMeshName(c.stage));
        EXPECT_EQ(art.objectsMeshFilter[1].mesh, Game::Art::RocketTowerLauncherMeshName(c.stage));
        EXPECT_NEAR(t.CurrentDelayToShoot(), c.interval, 1e-5f);
        EXPECT_EQ(t.FreeWaysCount().Value(), 1);
        // Level 40 is the maximum for these towers, so the text stops being a number there.
        EXPECT_EQ(t.HouseLevelText().Value(), c.level < 40 ? std::to_string(c.level) : "Max");
    }
}

TEST_F(RocketTowerTest, JoinsItsOwnerWhenCreatedAndIsTappedLikeAHouse) {
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 3);
    EXPECT_TRUE(ai->SelectableBuildings.Contains(Engine::Ref<Game::Houses::SelectableBuilding>(&t)))
        << "before any frame";
    EXPECT_TRUE(ai->Buildings.Contains(Engine::Ref<Game::Houses::Building>(&t)));
    EXPECT_EQ(t.SelectCollider()->GetGameObject().Tag(), "House");
    EXPECT_EQ(t.rocketTowerArt->NegativeParticlePool().size(), 5u);
    EXPECT_EQ(t.WayCreatingPos(), glm::vec3(0, 1.5f, 0));
    EXPECT_TRUE(MakeRocketTower("N", neutral, {20, 0, 0}, 3).CanBeIgnoredToWin())
        << "a neutral one, when neutral buildings need not be taken";
}

// The first rocket of a path after half of defaultDelayToShoot (1 s, 50 frames), then one per
// interval; a wait is read when it begins, so a level change shows from the wait after.
TEST_F(RocketTowerTest, FiresFirstAfterHalfTheDelayThenEveryIntervalReadAtEachWait) {
    // At 0.25 s the shots are due near frames 50, 62.5 and 75 after the aim. The wait begun near
    // 62.5 has already read 0.25 s when the level falls, so the third shot still comes near 75.
    // Only the next wait reads 0.5 s, which puts the fourth shot near frame 100.
    RocketTower& t = MakeRocketTower("R", human, {0, 0, 0}, 30);  // interval 0.25 s
    StartLevel();
    WayPath& path = Aim(t, {8, 0.1f, 0});
    EXPECT_TRUE(t.IsPathCreated());
    EXPECT_EQ(t.CreatedWaysPath(), &path);
    EXPECT_EQ(t.FreeWaysCount().Value(), 0);
    uint64_t played = 0;
    // Takes a frame number counted from the aim, not a step, and plays just the difference. The
    // numbers must not decrease from call to call, because the subtraction is unsigned and would
    // wrap to a huge frame count.
    auto launchesAt = [&](uint64_t frame) {
        Frames(frame - played);
        played = frame;
        return path.Launches();
    };
    EXPECT_EQ(launchesAt(48), 0);
    EXPECT_EQ(launchesAt(52), 1);
    EXPECT_TRUE(t.rocketShot->ActiveSelf()) << "the launch effect";
    EXPECT_EQ(launchesAt(60), 1);
    EXPECT_EQ(launchesAt(65), 2);
    // Down to level 0 while the third rocket is awaited: 0.5 s from the one after it.
    t.GetDamage(30);
    EXPECT_EQ(launchesAt(73), 2);
    EXPECT_EQ(launchesAt(77), 3);
    EXPECT_FLOAT_EQ(t.CurrentDelayToShoot(), 0.5f);
    EXPECT_EQ(launchesAt(98), 3);
    EXPECT_EQ(launchesAt(102), 4);
}

TEST_F(RocketTowerTest, ARedrawnPathStartsAgainWithTheHalfDelayAndReplacesTheOldOne) {
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 0);  // interval 0.5 s
    StartLevel();
    WayPath& first = Aim(t, {8, 0.1f, 0});
    // With shots due near frames 50 and 75, and the next near 100, frame 80 falls clearly after
    // the second.
    Frames(80);
    ASSERT_EQ(first.Launches(), 2);
    first.DestroyWay();
    EXPECT_FALSE(first.IsExist());
    EXPECT_FALSE(t.IsPathCreated());
    EXPECT_EQ(t.FreeWaysCount().Value(), 1);
    // A hundred frames is four intervals of 0.5 s, long enough to reveal a firing loop that
    // outlived its path.
    Frames(100);
    EXPECT_EQ(RocketsInFlight(first), 0);

    WayPath& second = Aim(t, {0, 0.1f, 8});
    Frames(48);
    EXPECT_EQ(second.Launches(), 0);
    Frames(4);
    EXPECT_EQ(second.Launches(), 1);

    // Given another path while it has one, the tower drops the old one and fires one rhythm.
    WayPath& third = Aim(t, {-8, 0.1f, 0});
    // The second path fired near its frame 50, so its next shot would be due about 23 frames from
    // now. If that loop kept running alongside the new one, the third path could count more than
    // one launch within the 52 frames below.
    EXPECT_FALSE(second.IsExist());
    EXPECT_EQ(t.CreatedWaysPath(), &third);
    EXPECT_EQ(paths.NumActive(), 1u);
    Frames(52);
    EXPECT_EQ(third.Launches(), 1);
    EXPECT_TRUE(playedFirst.empty()) << "the boom is the human's only";
}

TEST_F(RocketTowerTest, ACaptureTakesThePathAwayAndNothingMoreLands) {
    House& h = MakeMapHouse("H", human, {0, 0, -6}, 30);
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 1);
    House& target = MakeMapHouse("Target", human, {8, 0, 0}, 40);
    StartLevel();
    WayPath& path = Aim(t, target.WayPosition(), &target);
    EXPECT_EQ(path.EndWayPathHouse(), &target);
    // The human's warriors walk from H to the tower at level 1. They must first bring it to 0 and
    // then take it, which is why the run is allowed 300 frames.
    Draw(*human, h, t);
    ASSERT_TRUE(driver.RunUntil([&] { return t.OwnerPtr() == human; }, 300));
    EXPECT_EQ(t.HouseLevel().Value(), 0);
    EXPECT_FALSE(t.IsPathCreated());
    EXPECT_EQ(t.FreeWaysCount().Value(), 1);
    EXPECT_FALSE(path.IsExist());
    EXPECT_EQ(RocketsInFlight(path), 0);
    EXPECT_FALSE(t.CanBeIgnoredToWin());
    EXPECT_TRUE(
        human->SelectableBuildings.Contains(Engine::Ref<Game::Houses::SelectableBuilding>(&t)));
    EXPECT_FALSE(
        ai->SelectableBuildings.Contains(Engine::Ref<Game::Houses::SelectableBuilding>(&t)));
    EXPECT_EQ(sounds.Count("CaptureHouse"), 1);
    // The level is read after the capture, so rockets that landed earlier do not matter. The later
    // check is one-sided: the target may gain levels but must not lose one.
    const int levelAtCapture = target.HouseLevel().Value();
    Frames(200);
    EXPECT_GE(target.HouseLevel().Value(), levelAtCapture);
}

TEST_F(RocketTowerTest, OwnWarriorsReinforceUpToMaxWithTheStageSoundOnlyWhenTheStageChanges) {
    House& h = MakeMapHouse("H", human, {0, 0, -6}, 30);
    RocketTower& t = MakeRocketTower("R", human, {0, 0, 0}, 8, 12);
    StartLevel();
    Draw(*human, h, t);
    // The tower starts at 8 with a maximum of 12, so reinforcement crosses the stage limit at 10
    // once and then stops at 12 within the same stage.
    ASSERT_TRUE(driver.RunUntil([&] { return t.HouseLevel().Value() == 10; }, 300));
    Frames(1);
    EXPECT_EQ(sounds.Count("HouseStageUp"), 1);
    EXPECT_TRUE(t.rocketTowerArt->stageUpdateParticle->ActiveSelf());
    EXPECT_EQ(t.CurStageUpLevel(), 2);
    ASSERT_TRUE(driver.RunUntil([&] { return t.HouseLevel().Value() == 12; }, 300));
    // The extra 60 frames leave time for further arrivals at the full tower, which must neither
    // raise the level nor repeat the maximum sound.
    Frames(60);
    EXPECT_EQ(t.HouseLevel().Value(), 12);
    EXPECT_EQ(t.HouseLevelText().Value(), "Max");
    EXPECT_EQ(sounds.Count("HouseStageUp"), 1) << "10 to 12 stays in stage 2";
    EXPECT_EQ(sounds.Count("HouseMaxLevel"), 1);
}

TEST_F(RocketTowerTest, HitsShowAtMostFiveEffectsInTheOwnersColour) {
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 3);
    RocketTowerArt& art = *t.rocketTowerArt;
    // The pool holds five effects, so the sixth hit in the same frame finds none free and must be
    // dropped without growing the pool.
    for (int i = 0; i < 6; ++i) art.NegativePunchAnimation();
    int shown = 0;
    for (const auto& e : art.NegativeParticlePool()) {
        ASSERT_TRUE(e);
        if (!e->ActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(e->GetComponent<Engine::ParticleSystem>()->startColor, ai->AnotherColor());
    }
    EXPECT_EQ(shown, 5);
    ASSERT_TRUE(driver.RunUntil([&] { return !art.NegativeParticlePool()[0]->ActiveSelf(); }, 60))
        << "an effect frees itself when it has played";
    // Slot 0 is free again at this point, so the new hit has to reuse it.
    art.NegativePunchAnimation();
    EXPECT_TRUE(art.NegativeParticlePool()[0]->ActiveSelf());
}

TEST_F(RocketTowerTest, TryToDestroyLineNeverDropsAPathAtAnEnemyAtLevelThreeOrMore) {
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 10);
    struct Case {
        const char* what;
        Game::Player::PlayerController* owner;  // of the target; none: a point
        int level;
        // The outcome is random for weak enemies, so a range is checked. At even odds 40 tries
        // would average 20 with a deviation of about 3.2, and 8 to 32 leaves almost four
        // deviations on each side. The other rows demand exactly 0 or 40.
        int expectedMin, expectedMax;  // paths dropped out of 40
    };
    const Case cases[] = {{"enemy at 3", human, 3, 0, 0},   {"enemy at 10", human, 10, 0, 0},
                          {"enemy at 2", human, 2, 8, 32},  {"enemy at 0", human, 0, 8, 32},
                          {"already ours", ai, 10, 40, 40}, {"a point", nullptr, 0, 0, 0}};
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the targets 4 apart so that houses from earlier rows, which stay in the world, do
        // not overlap the new one.
        x += 4;
        House* target =
            c.owner ? &MakeMapHouse(c.what, c.owner, {float(x), 0, 10}, c.level) : nullptr;
        int dropped = 0;
        for (int i = 0; i < 40; ++i) {
            WayPath& path = Aim(t, {float(x), 0.1f, 10}, target);
            t.TryToDestroyLine();
            if (!path.IsExist()) {
                ++dropped;
                EXPECT_FALSE(t.IsPathCreated());
            } else {
                // A path that was kept is removed by hand, so the next try starts with the tower's
                // way free.
                path.DestroyWay();
            }
        }
        EXPECT_GE(dropped, c.expectedMin);
        EXPECT_LE(dropped, c.expectedMax);
    }
}

TEST_F(RocketTowerTest, ARocketFliesTheArcAndItsBlastAtTheEndSparesItsOwnSide) {
    House& home = MakeMapHouse("Home", human, {0, 0, -20}, 5);
    House& foeHome = MakeMapHouse("Foe", ai, {20, 0, -20}, 5);
    RocketTower& t = MakeRocketTower("R", human, {0, 0, 0}, 0, 40, 2.0f, 10.0f);  // every 10 s
    StartLevel();
    // The first two warriors stand 0.6 to either side of the end point, at equal distance from the
    // blast, so only their side can explain the different outcome. The third is hostile but 3
    // away, which tests the reach.
    WarriorBase& foe = Stand(foeHome, home, {8, 0, 0.6f});
    WarriorBase& mine = Stand(home, foeHome, {8, 0, -0.6f});
    WarriorBase& farFoe = Stand(foeHome, home, {8, 0, 3});
    WayPath& path = Aim(t, {8, 0.1f, 0});
    ASSERT_EQ(path.LinePoints().size(), 21u);
    const glm::vec3 start = path.LinePoints().front();
    ASSERT_TRUE(driver.RunUntil([&] { return path.Launches() == 1; }, 60));
    ASSERT_EQ(RocketsInFlight(path), 1);
    Engine::GameObject* rocket = nullptr;
    // Exactly one rocket is in flight, as asserted above, so this loop finds that one. The pointer
    // is kept because the same object is examined again after landing.
    for (const auto& r : path.rocket)
        if (r->ActiveSelf()) rocket = r.Get();
    // The sample is taken about half a second into the flight. The rocket must be above its start
    // and well between the ends, which a straight slide along the ground or a jump to the end
    // would fail.
    Frames(25);
    const glm::vec3 mid = rocket->GetTransform().Position();
    EXPECT_GT(mid.y, start.y) << "up the arc";
    EXPECT_GT(mid.x, 1.0f);
    EXPECT_LT(mid.x, 7.0f);
    EXPECT_TRUE(foe.CheckIfCanBeAttacked());

    ASSERT_TRUE(driver.RunUntil([&] { return RocketsInFlight(path) == 0; }, 40));
    EXPECT_FALSE(foe.CheckIfCanBeAttacked()) << "killed in the blast";
    EXPECT_TRUE(mine.CheckIfCanBeAttacked());
    EXPECT_TRUE(farFoe.CheckIfCanBeAttacked()) << "out of reach";
    ASSERT_TRUE(path.destroyRocketParticle[0]->ActiveSelf());
    EXPECT_LT(glm::distance(path.destroyRocketParticle[0]->GetTransform().Position(),
                            glm::vec3(8, 0.1f, 0)),
              0.05f);
    // The comparison is exact because landing puts the rocket back on the first point of the line
    // instead of moving it there gradually.
    EXPECT_EQ(rocket->GetTransform().Position(), start) << "back on the tower";
    EXPECT_EQ(playedFirst, std::vector<std::string>{"PlayerMineBoom"});
}

// Four rockets: a fifth shot while all four fly takes the first, which lands at once and starts
// again from the tower rather than from the middle of its flight.
TEST_F(RocketTowerTest, WithEveryRocketInTheAirTheFirstLandsAndFliesAgainFromTheTower) {
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 0, 40, 200.0f);  // shots by hand only
    WayPath& path = Aim(t, {8, 0.1f, 0});
    ASSERT_EQ(path.rocket.size(), 4u);
    const glm::vec3 start = path.LinePoints().front();
    for (int i = 0; i < 4; ++i) {
        path.Attack();
        // The four shots are 5 frames apart, so the oldest rocket has flown 20 frames when the
        // fifth is asked for. That is still short of the end of the arc, as the next assertion
        // confirms.
        Frames(5);
    }
    ASSERT_EQ(RocketsInFlight(path), 4);
    path.Attack();
    EXPECT_EQ(RocketsInFlight(path), 4);
    // No frame has run since the fifth Attack, so the reused rocket must stand exactly on the
    // start point.
    EXPECT_EQ(path.rocket[0]->GetTransform().Position(), start);
    EXPECT_TRUE(path.destroyRocketParticle[0]->ActiveSelf()) << "its first flight ended";
    ASSERT_TRUE(driver.RunUntil([&] { return RocketsInFlight(path) == 0; }, 80));
    for (const auto& r : path.rocket) EXPECT_EQ(r->GetTransform().Position(), start);
}

TEST_F(RocketTowerTest, RocketsInTheAirVanishWithTheirPath) {
    House& home = MakeMapHouse("Home", human, {0, 0, -20}, 5);
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 0, 40, 200.0f);  // shots by hand only
    House& target = MakeMapHouse("Target", human, {8, 0, 0}, 5);
    WarriorBase& w = Stand(home, target, {8, 0, 1.2f});
    WayPath& path = Aim(t, {8, 0.1f, 0});
    path.Attack();
    Frames(20);
    path.DestroyWay();
    // Long enough for the rest of the flight, so a rocket that survived its path would have landed
    // by now and hurt the warrior or the house.
    Frames(60);
    EXPECT_EQ(RocketsInFlight(path), 0);
    EXPECT_TRUE(w.CheckIfCanBeAttacked());
    EXPECT_EQ(target.HouseLevel().Value(), 5);
    EXPECT_FALSE(path.destroyRocketParticle[0]->ActiveSelf());
}

// Where the computer player aims when no house re-aims the path: at the target.
TEST_F(RocketTowerTest, TheComputerAimsAtTheTargetBuildingItself) {
    Engine::GameObject& go = world.CreateGameObject("Bot");
    auto& bot = go.AddComponent<Game::Player::AiPlayerController>();
    bot.anotherColor = glm::vec4(1, 0, 0, 1);
    bot.Construct(&flow, &ways, &paths);
    RocketTower& t = MakeRocketTower("R", &bot, {0, 0, 0}, 10);

    Engine::GameObject& tgo = world.CreateGameObject("T");
    // The object stays inactive while its component receives the record and services, so it
    // becomes active with both in place.
    tgo.SetActive(false);
    tgo.GetTransform().SetPosition({6, 0, 4});
    auto& tower = tgo.AddComponent<Game::Houses::Tower>();
    Game::Levels::BuildingRecord r;
    r.buildingType = Enums::BuildingsType::Tower;
    r.maxLevel = 10;
    r.details = Game::Levels::TowerFields{};
    tower.ApplyRecord(r, human);
    tower.Construct(flow, &sounds);
    tgo.SetActive(true);
    RocketTower& other = MakeRocketTower("Other", human, {-6, 0, 4}, 10);

    // The casts give both list elements one common type, which the braced list needs for its type
    // to be deduced.
    for (Game::Houses::Building* target : {static_cast<Game::Houses::Building*>(&tower),
                                           static_cast<Game::Houses::Building*>(&other)}) {
        bot.CreateWayFromRocketTower(t, *target);
        ASSERT_TRUE(t.IsPathCreated());
        EXPECT_LT(glm::distance(t.CreatedWaysPath()->LinePoints().back(), target->WayPosition()),
                  1e-4f);
    }
}

TEST_F(RocketTowerTest, IsDrawnByStageAndOwnerWithItsLauncherOnTheAimAndItsRockets) {
    Engine::RenderLibrary library;
    Game::Art::BuildGameMeshes(library);
    Game::Art::GameSceneDrawer drawer(world, library);
    RocketTower& t = MakeRocketTower("R", ai, {0, 0, 0}, 15, 40, 2.0f, 20.0f);  // one shot in 10 s
    StartLevel();
    Engine::RenderFrame frame;
    // Each call rebuilds the whole frame, which must be emptied first; particles are cleared
    // separately. The frame lives outside the lambda so that the smoke check can read its lines
    // after a call, and LastCounts likewise describes the latest build.
    auto instances = [&](const std::string& mesh) -> std::vector<Engine::MeshInstance> {
        frame.Clear();
        frame.particles.clear();
        drawer.Build(frame);
        const Engine::MeshBatch* batch = frame.FindBatch(library.MeshId(mesh));
        return batch ? batch->instances : std::vector<Engine::MeshInstance>{};
    };
    const std::string base = Game::Art::RocketTowerBaseMeshName(2);
    const std::string launcher = Game::Art::RocketTowerLauncherMeshName(2);
    ASSERT_EQ(instances(base).size(), 1u);
    EXPECT_EQ(instances(base)[0].color, Game::Art::kOwnerOrange);
    EXPECT_TRUE(instances(Game::Art::kRocketTowerMesh).empty()) << "the parts instead";

    auto facing = [&] {
        const auto drawn = instances(launcher);
        // EXPECT is used because ASSERT cannot return from a lambda that yields a value. With
        // nothing drawn the zero vector normalises to NaN, so the callers' comparisons fail as
        // well.
        EXPECT_EQ(drawn.size(), 1u);
        // The third column of the model matrix is the launcher's local z axis in world space. Its
        // height is dropped next, so only the heading is compared.
        glm::vec3 forward(drawn.empty() ? glm::vec4(0.0f) : drawn[0].model[2]);
        return glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
    };
    // The path is destroyed at once, yet the launcher must keep facing where it last aimed.
    Aim(t, {0, 0.1f, 8}).DestroyWay();
    EXPECT_GT(glm::dot(facing(), glm::vec3(0, 0, 1)), 0.99f);
    Aim(t, {8, 0.1f, 0});
    EXPECT_GT(glm::dot(facing(), glm::vec3(1, 0, 0)), 0.99f);

    ASSERT_TRUE(driver.RunUntil([&] { return !instances(Game::Art::kRocketMesh).empty(); }, 60));
    EXPECT_EQ(drawer.LastCounts().rockets, 1);
    // Smoke follows it in the line pass.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            // Called for its side effect: it refills the frame whose lines are searched next.
            instances(Game::Art::kRocketMesh);
            return std::any_of(frame.lines.begin(), frame.lines.end(),
                               [](const Engine::LineRibbon& l) { return l.trail; });
        },
        20));
    // The long interval matters here: no second rocket can launch before the first lands, so an
    // empty rocket batch marks the landing.
    ASSERT_TRUE(driver.RunUntil([&] { return instances(Game::Art::kRocketMesh).empty(); }, 60));
    EXPECT_GE(drawer.LastCounts().effects, 1) << "the explosion";

    // Level 15 is stage 2 and the change of owner keeps it, so the same base mesh is looked up and
    // only its colour differs.
    t.SetNewOwner(*human);
    Frames(1);
    EXPECT_EQ(instances(Game::Art::RocketTowerBaseMeshName(2))[0].color, Game::Art::kOwnerBlue);
}

}  // namespace
}  // namespace GameplayTest
