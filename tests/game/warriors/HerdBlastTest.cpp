/*
 * Sets off a sphere blast on a herd and checks that each sheep is lost once, however many of the
 * herd's colliders the sphere meets, and that each returns once. Herd builds four spots, two of
 * them holding sheep, plus a chosen number of extra trigger zones. The test blasts twice, waits
 * for the revival, and compares the herd's own counts with a direct walk over its spots.
 */
#include "../houses/RocketTowerFixture.h"
#include "engine/physics/Collider.h"
#include "game/items/SheepControllerAnotherVersion.h"
#include "game/items/SheepMove.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/CollisionCheckerInSphere.h"

namespace GameplayTest {
namespace {

using Game::Items::SheepControllerAnotherVersion;

// A real herd under a rocket blast.
class HerdBlastTest : public RocketTowerFixture {
protected:
    SheepControllerAnotherVersion& Herd(int extraZones) {
        Engine::GameObject& go = world.CreateGameObject("Herd");
        // The object stays inactive until the record, spots and extra zones are in place, so the
        // herd starts with its complete set of colliders.
        go.SetActive(false);
        Game::Levels::SheepHerdRecord r;
        r.sheepTimeToResurrection = 1.0f;
        r.timeToDisableSheep = 0.5f;
        r.sheepMoveTime = 0.5f;
        r.zone.kind = Game::Levels::ColliderShape::Kind::Box;
        r.zone.size = glm::vec3(4, 1, 4);
        r.obstacleCollier = r.zone;
        std::vector<Engine::Ref<Engine::GameObject>> spots;
        // The first two spots hold sheep and lie within the blast radius of 2, at 0 and 0.8. The
        // other two are empty and 8 units away, out of its reach.
        const glm::vec3 places[] = {{0, 0, 0}, {0.8f, 0, 0}, {-8, 0, 0}, {8, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            Game::Levels::SheepSpotRecord s;
            s.position = places[i];
            s.withSheep = i < 2;
            r.sheepsParams.push_back(s);
            Engine::GameObject& spot = world.CreateGameObject("Spot", &go);
            spot.GetTransform().SetLocalPosition(places[i]);
            spots.emplace_back(&spot);
        }
        auto& herd = go.AddComponent<SheepControllerAnotherVersion>();
        herd.ApplyRecord(r, spots);
        // More colliders of the herd on the eraser layer, all inside the blast.
        for (int i = 0; i < extraZones; ++i) {
            Engine::GameObject& zone = world.CreateGameObject("Zone", &go);
            zone.SetLayer(Game::Layers::Eraser);
            zone.AddComponent<Engine::SphereCollider>().SetTrigger(true);
        }
        go.SetActive(true);
        Frames(1);
        return herd;
    }
};

TEST_F(HerdBlastTest, ABlastThroughSeveralCollidersLosesEachSheepOnceAndTheyComeBackOnce) {
    // Runs once with the herd's own colliders and once with two more, so a loss counted per
    // collider would show in the second pass.
    for (int extra : {0, 2}) {
        SCOPED_TRACE(extra);
        SheepControllerAnotherVersion& herd = Herd(extra);
        auto& blast = world.CreateGameObject("Blast")
                          .AddComponent<Game::Warriors::CollisionCheckerInSphere>();
        blast.sphereRadius = 2.0f;
        ASSERT_EQ(herd.SheepOnSpots(), 2u);
        blast.CheckCollisionsInSphere(herd.GetTransform().Position(), human);
        EXPECT_EQ(herd.SheepOnSpots(), 0u);
        EXPECT_EQ(herd.SheepAway(), 2u);
        // A second blast finds no sheep left on the spots.
        blast.CheckCollisionsInSphere(herd.GetTransform().Position(), human);
        EXPECT_EQ(herd.SheepAway(), 2u);
        // At 50 frames per second this is 1.4 seconds, longer than the resurrection time of 1.
        Frames(70);  // past the revival
        EXPECT_EQ(herd.SheepAway(), 0u);
        EXPECT_EQ(herd.SheepOnSpots(), 2u);
        // Counts the spots that hold a sheep not blown up. This catches a sheep missing from its
        // spot or entered on two, which the herd's totals alone might hide.
        std::size_t standing = 0;
        for (const auto& p : herd.sheepsParams)
            if (const auto* s = p.sheep.Get(); s && p.withSheep && !s->IsBlownUp()) ++standing;
        EXPECT_EQ(standing, 2u) << "each sheep stands on one spot";
        // Both objects are removed and a frame is run before the next pass, because its herd is
        // built at the same place and would otherwise share the blast with this one.
        Engine::GameObject::Destroy(herd.GetGameObject());
        Engine::GameObject::Destroy(blast.GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace GameplayTest
