/*
 * Checks what a blast does to warriors, buildings, mines, walls and sheep around its centre. The
 * tests lay out targets with the layers, tags and colliders the blast searches by, call
 * CheckCollisionsInSphere with a centre and an owner, and read the result without running a frame
 * in between. Mines, walls, sheep and herds are fakes that record the calls they get, while
 * warriors and buildings are the game's own. The radius of 1.5 and the attack of 3 set in the
 * fixture explain the distances and the expected levels.
 */
#include "../houses/ResourceFixture.h"
#include "../houses/RocketTowerFixture.h"
#include "game/houses/Tower.h"
#include "game/warriors/BlastTargets.h"
#include "game/warriors/CollisionCheckerInSphere.h"

namespace GameplayTest {
namespace {

using Game::Warriors::CollisionCheckerInSphere;

// Stand-ins for the map items and the herd, found the way the blast finds the real ones.
struct FakeMine : Engine::Component, Game::Warriors::IBlastMine {
    // Number of DestroyMine calls, so a value of 1 also rules out a mine going off twice.
    int set = 0;
    void DestroyMine() override { ++set; }
};
struct FakeWall : Engine::Component, Game::Warriors::IBlastWall {
    // Sum of the damage from all calls; with an attack of 3, a value of 6 means two hits.
    int damage = 0;
    void GetDamage(int d) override { damage += d; }
};
struct FakeSheep : Engine::Component, Game::Warriors::IBlastSheep {
    int scattered = 0;
    glm::vec3 from{0.0f};
    void DestroySheep(const glm::vec3& center) override {
        ++scattered;
        from = center;
    }
};
struct FakeHerd : Engine::Component, Game::Warriors::IBlastHerd {
    // Grows with each call and is not replaced, so a test has to clear it before it checks a later
    // blast.
    std::vector<Game::Warriors::IBlastSheep*> told;
    void DeleteSheepsFromPoints(const std::vector<Game::Warriors::IBlastSheep*>& s) override {
        told.insert(told.end(), s.begin(), s.end());
    }
};

class CollisionCheckerInSphereTest : public RocketTowerFixture {
protected:
    CollisionCheckerInSphereTest() {
        // Only radius and attack are set here. The collision switches keep their defaults, and a
        // test that wants a kind spared turns its switch off itself.
        blast = &world.CreateGameObject("Blast").AddComponent<CollisionCheckerInSphere>();
        blast->sphereRadius = 1.5f;
        blast->attack = 3;
    }

    // Carries just the layer, tag and collider; the caller adds the mine or the wall, so one item
    // can also hold both.
    Engine::GameObject& Item(glm::vec3 at) {
        Engine::GameObject& go = world.CreateGameObject("Item");
        go.SetLayer(Game::Layers::GameItem);
        go.SetTag("Item");
        go.GetTransform().SetPosition(at);
        go.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
        return go;
    }

    // A sheep as the herd lays one out: a collider on the way-impact layer, the sheep on its
    // first child.
    FakeSheep& Sheep(Engine::GameObject* herd, glm::vec3 at) {
        Engine::GameObject& spot = world.CreateGameObject("Spot", herd);
        spot.SetLayer(Game::Layers::WayImpact);
        spot.GetTransform().SetPosition(at);
        spot.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
        return world.CreateGameObject("Sheep", &spot).AddComponent<FakeSheep>();
    }

    CollisionCheckerInSphere* blast = nullptr;
};

TEST_F(CollisionCheckerInSphereTest, WarriorsOfTheBlastsOwnSideDieOnlyWhenEveryoneIsHit) {
    House& home = MakeMapHouse("Home", human, {0, 0, -20}, 5);
    House& foeHome = MakeMapHouse("Foe", ai, {20, 0, -20}, 5);
    for (bool everyone : {false, true}) {
        SCOPED_TRACE(everyone);
        // The second round takes place 10 units away, far beyond the radius of 1.5, so the warrior
        // spared in the first round cannot be caught by the second blast.
        const float z = everyone ? 10.0f : 0.0f;
        WarriorBase& mine = Stand(home, foeHome, {-0.7f, 0, z});
        WarriorBase& foe = Stand(foeHome, home, {0.7f, 0, z});
        blast->canAttackAllPlayers = everyone;
        blast->CheckCollisionsInSphere({0, 0, z}, human);
        EXPECT_EQ(blast->CurOwner(), human);
        EXPECT_FALSE(foe.CheckIfCanBeAttacked());
        // The human's own warrior is still attackable after the first round and no longer after
        // the second, while the enemy falls in both.
        EXPECT_EQ(mine.CheckIfCanBeAttacked(), !everyone);
    }
}

TEST_F(CollisionCheckerInSphereTest, BuildingsLoseTheAttackDownToZeroButNeverChangeHands) {
    House& weak = MakeMapHouse("Weak", ai, {0, 0, 0}, 2);
    House& strong = MakeMapHouse("Strong", ai, {1.5f, 0, 0}, 10);
    House& own = MakeMapHouse("Own", human, {-1.5f, 0, 0}, 10);
    auto& gold = MakeResource(world, level, sounds, "Gold", {0, 0, 1.5f}, 5);
    OnMapLayers(gold);
    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    // The attack of 3 would take level 2 below zero, so it stops at 0; Strong goes from 10 to 7.
    EXPECT_EQ(weak.HouseLevel().Value(), 0);
    EXPECT_EQ(weak.OwnerPtr(), ai);
    EXPECT_EQ(strong.HouseLevel().Value(), 7);
    EXPECT_EQ(own.HouseLevel().Value(), 10);
    EXPECT_EQ(gold.HouseLevel().Value(), 5) << "a resource is never hit";
    // A building already at 0 is hit again, to show that even then it stays with its owner.
    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    EXPECT_EQ(weak.HouseLevel().Value(), 0);
    EXPECT_EQ(weak.OwnerPtr(), ai);
}

// The four building switches are one: any of them hits every kind but resources.
TEST_F(CollisionCheckerInSphereTest, AnyBuildingSwitchHitsHousesTowersAndRocketTowers) {
    House& house = MakeMapHouse("House", ai, {0, 0, 0}, 10);
    RocketTower& rocketTower = MakeRocketTower("Rocket", ai, {1.5f, 0, 0}, 10);
    Engine::GameObject& tgo = world.CreateGameObject("Tower");
    // The object is switched on only after ApplyRecord and Construct, so the tower does not become
    // active without its level, owner and services.
    tgo.SetActive(false);
    tgo.GetTransform().SetPosition({-1.5f, 0, 0});
    auto& tower = tgo.AddComponent<Game::Houses::Tower>();
    Game::Levels::BuildingRecord r;
    r.buildingType = Enums::BuildingsType::Tower;
    r.maxLevel = 30;
    r.startLevel = 10;
    r.details = Game::Levels::TowerFields{};
    tower.ApplyRecord(r, ai);
    tower.Construct(flow, &sounds);
    tgo.SetActive(true);
    OnMapLayers(tower);
    tower.SelectCollider()->GetGameObject().SetTag("Tower");
    auto& gold = MakeResource(world, level, sounds, "Gold", {0, 0, 1.5f}, 5);
    OnMapLayers(gold);

    // This leaves isCollisionWithRocketTower as the only building switch that is on, and it alone
    // must bring the house and the tower from 10 to 7.
    blast->isCollisionWithHouse = blast->isCollisionWithTower = false;
    blast->isCollisionWithResources = false;
    blast->isCollisionWithWarriors = blast->isCollisionWithMine = false;
    blast->isCollisionWithWall = blast->canAttackSheeps = false;
    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    EXPECT_EQ(house.HouseLevel().Value(), 7);
    EXPECT_EQ(tower.HouseLevel().Value(), 7);
    EXPECT_EQ(rocketTower.HouseLevel().Value(), 7);
    EXPECT_EQ(gold.HouseLevel().Value(), 5);

    // With the last building switch off too, another hit would show as level 4.
    blast->isCollisionWithRocketTower = false;
    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    EXPECT_EQ(house.HouseLevel().Value(), 7) << "every building switch off";
}

TEST_F(CollisionCheckerInSphereTest, AMineGoesOffBeforeAWallIsDamagedAndOwnersDoNotCount) {
    Engine::GameObject& both = Item({0.5f, 0, 0});
    FakeMine& mine = both.AddComponent<FakeMine>();
    FakeWall& wallWithMine = both.AddComponent<FakeWall>();
    Engine::GameObject& wallNode = Item({-0.5f, 0, 0});
    // This wall sits on a child that has no collider, beside the child that has one, so a search
    // from a collider upwards never passes it.
    FakeWall& wall = world.CreateGameObject("Part", &wallNode).AddComponent<FakeWall>();
    Engine::GameObject& part = world.CreateGameObject("Collider", &wallNode);
    part.SetLayer(Game::Layers::GameItem);
    part.SetTag("Item");
    part.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
    // Two colliders lead to this wall, the node's own and the one on its child, hence 2 x 3 = 6
    // damage.
    FakeWall& parentWall = wallNode.AddComponent<FakeWall>();
    FakeMine& far = Item({5, 0, 0}).AddComponent<FakeMine>();

    // A null owner is enough here, since mines and walls are hit whoever owns the blast.
    blast->CheckCollisionsInSphere({0, 0, 0}, nullptr);
    EXPECT_EQ(mine.set, 1);
    EXPECT_EQ(wallWithMine.damage, 0);
    EXPECT_EQ(parentWall.damage, 6) << "once per collider in range";
    EXPECT_EQ(wall.damage, 0) << "found on the collider or above it, not below";
    EXPECT_EQ(far.set, 0);

    blast->isCollisionWithMine = blast->isCollisionWithWall = false;
    blast->CheckCollisionsInSphere({0, 0, 0}, nullptr);
    EXPECT_EQ(mine.set, 1);
}

TEST_F(CollisionCheckerInSphereTest, SheepScatterAndOnlyTheirOwnHerdIsTold) {
    Engine::GameObject& herdNode = world.CreateGameObject("Herd");
    FakeHerd& herd = herdNode.AddComponent<FakeHerd>();
    // The herd's node has no collider of its own. The blast reaches the herd through this zone on
    // the Eraser layer, whose parent holds the FakeHerd.
    Engine::GameObject& zone = world.CreateGameObject("Zone", &herdNode);
    zone.SetLayer(Game::Layers::Eraser);
    zone.AddComponent<Engine::SphereCollider>().SetRadius(2.0f);
    FakeSheep& inHerd = Sheep(&herdNode, {0.5f, 0, 0});
    // Its collider begins at x = 3.6, outside the blast's 1.5, though it belongs to the same herd.
    FakeSheep& outOfReach = Sheep(&herdNode, {4, 0, 0});
    FakeSheep& stray = Sheep(nullptr, {-8, 0, 0});

    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    EXPECT_EQ(inHerd.scattered, 1);
    EXPECT_EQ(inHerd.from, glm::vec3(0.0f));
    EXPECT_EQ(outOfReach.scattered, 0);
    EXPECT_EQ(stray.scattered, 0);
    EXPECT_EQ(herd.told, std::vector<Game::Warriors::IBlastSheep*>{&inHerd});

    // Sheep but no herd collider in reach: they scatter and nobody is told.
    herd.told.clear();
    // This blast reaches from x = -9.5 to -6.5 and the herd's zone ends at -2, so only the stray
    // is touched.
    blast->CheckCollisionsInSphere({-8, 0, 0}, human);
    EXPECT_EQ(stray.scattered, 1);
    EXPECT_TRUE(herd.told.empty());

    blast->canAttackSheeps = false;
    blast->CheckCollisionsInSphere({0, 0, 0}, human);
    EXPECT_EQ(inHerd.scattered, 1);
}

}  // namespace
}  // namespace GameplayTest
