/*
 * Follows a pooled jelly warrior from spawn to its return to the pool. The fixture prepares a
 * template and two houses, Spawn puts a warrior of the chosen type halfway between them, and the
 * tests read its art, body and effects directly. Kill starts the dying phase, which the tests then
 * advance with Frames, so each later check depends on the frames run so far and on the world's
 * time scale.
 */
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "../houses/GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/warriors/JellyCubeWarrior.h"
#include "game/warriors/WarriorArt.h"

namespace GameplayTest {
namespace {

using Game::Warriors::JellyCubeWarrior;
using Game::Warriors::WarriorArt;

class JellyCubeWarriorTest : public GameplayFixture {
protected:
    // The last number of a stats row is the defence: the 3 in the Defense row is what Defense()
    // returns in the first test.
    JellyCubeWarriorTest()
        : jellyModel(JellyCubeWarrior::BuildTemplate(
              world, "Jelly",
              {TestPools::Stats(Enums::WarriorType::Default, 1, 1),
               TestPools::Stats(Enums::WarriorType::Attack, 2, 1),
               TestPools::Stats(Enums::WarriorType::Defense, 1, 3),
               TestPools::Stats(Enums::WarriorType::Universal, 2, 2)})) {
        Game::Player::SettingMaterials& m = human->settingMaterials.front();
        m.defaultWarrior = "warrior_blue";
        m.attackWarrior = "warrior_blue_attack";
        human->ChangePlayerMaterials(Enums::GameSettingType::Military);
        from = &MakeHouse("From", human, glm::vec3(0, 0, -8), 10);
        to = &MakeHouse("To", neutral, glm::vec3(0, 0, 8), 10);
        StartLevel();
    }

    JellyCubeWarrior& Spawn(Enums::WarriorType type) {
        auto* w = static_cast<JellyCubeWarrior*>(pools.pool.Spawn(jellyModel));
        w->OnSpawned(*from, *to, type, &pools.pool);
        // Set after OnSpawned, so it overrides any position given there: the warrior stands 8
        // units from either house.
        w->GetTransform().SetPosition(glm::vec3(0, 0, 0));
        return *w;
    }

    static const std::string& Material(const Engine::Ref<WarriorArt>& art) {
        return art->artRenderer.front();
    }

    Engine::GameObject& jellyModel;
    House* from = nullptr;
    House* to = nullptr;
};

TEST_F(JellyCubeWarriorTest, EachTypeShowsItsOwnLookInTheOwnersMaterialsButDefenseKeepsItsOwn) {
    JellyCubeWarrior& d = Spawn(Enums::WarriorType::Default);
    JellyCubeWarrior& a = Spawn(Enums::WarriorType::Attack);
    JellyCubeWarrior& f = Spawn(Enums::WarriorType::Defense);
    EXPECT_TRUE(d.defaultArt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(d.attackArt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(d.defenseArt->GetGameObject().ActiveSelf());
    EXPECT_EQ(Material(d.defaultArt), "warrior_blue");
    EXPECT_EQ(Material(a.attackArt), "warrior_blue_attack");
    EXPECT_TRUE(a.attackArt->GetGameObject().ActiveSelf());
    EXPECT_EQ(Material(f.defenseArt), "JellyDefense");
    EXPECT_TRUE(f.selectedArt->Animate());
    EXPECT_EQ(f.Defense(), 3);
    EXPECT_EQ(d.dieEffect->startColor, human->AnotherColor());
}

TEST_F(JellyCubeWarriorTest, AUniversalWarriorHasNoJellyLook) {
    auto* w = static_cast<JellyCubeWarrior*>(pools.pool.Spawn(jellyModel));
    // Called directly because Spawn would let the exception out before handing back the warrior
    // that is inspected below.
    EXPECT_THROW(w->OnSpawned(*from, *to, Enums::WarriorType::Universal, &pools.pool),
                 std::out_of_range);
    EXPECT_FALSE(w->defaultArt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w->attackArt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w->defenseArt->GetGameObject().ActiveSelf());
}

TEST_F(JellyCubeWarriorTest, ADeadJellyIsPushedBackAndAsideAndGoesBackAfterItsDelayOfGameTime) {
    JellyCubeWarrior& w = Spawn(Enums::WarriorType::Default);
    w.delayToDeath = 50;  // too short to see: treated as the default
    const glm::vec3 start = w.GetTransform().Position();
    const glm::vec3 forward = w.GetTransform().Forward();
    int despawned = 0;
    auto sub = w.Despawned().Subscribe([&](Game::Warriors::WarriorBase*) { ++despawned; });
    w.Kill();
    // A dying body must not register further hits, and physics can throw it only while it is not
    // kinematic.
    EXPECT_FALSE(w.hitTrigger->Enabled());
    EXPECT_FALSE(w.rigidbody->IsKinematic());
    EXPECT_TRUE(w.dieEffect->IsPlaying());
    EXPECT_EQ(w.selectedArt->DeathTriggers(), 1);
    EXPECT_FALSE(w.selectedArt->Animate());
    EXPECT_EQ(w.delayToDeath, JellyCubeWarrior::kDefaultDelayToDeath);
    // The push comes from one unit ahead, 30 to 60 degrees to a side.
    const glm::vec3 toPoint = w.LastExplosionPoint() - start;
    EXPECT_NEAR(glm::length(toPoint), 1.0f, 1e-4f);
    // acos drops the sign, so a push from the left or the right passes alike; the dot product has
    // to lie between 0.5 (60 degrees) and about 0.866 (30 degrees).
    const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(toPoint), forward)));
    EXPECT_GE(angle, 30.0f - 1e-3f);
    EXPECT_LE(angle, 60.0f + 1e-3f);

    Frames(5);
    const glm::vec3 moved = w.GetTransform().Position() - start;
    EXPECT_LT(glm::dot(moved, forward), 0.0f) << "thrown back";
    EXPECT_GT(w.rigidbody->Velocity().y + moved.y, 0.0f) << "and up";

    // Frozen game time holds the body; then 1.25 s of game time sends it back.
    world.GetTime().SetTimeScale(0.0f);
    // At normal scale 100 frames of 0.02 s would be 2 s, longer than the delay, so a timer
    // ignoring the scale would fire here.
    Frames(100);
    EXPECT_EQ(despawned, 0);
    world.GetTime().SetTimeScale(1.0f);
    Frames(55);  // 1.2 s at 50 frames a second
    EXPECT_EQ(despawned, 0);
    // 5 + 55 + 5 = 65 moving frames make 1.3 s, just past 1.25 s; the frozen ones add nothing.
    Frames(5);
    EXPECT_EQ(despawned, 1);
    // The body goes back at rest, so the next spawn does not inherit the speed of this throw.
    EXPECT_TRUE(w.rigidbody->IsKinematic());
    EXPECT_EQ(w.rigidbody->Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(w.GetGameObject().ActiveSelf());
}

TEST_F(JellyCubeWarriorTest, ASecondBlowOnADyingJellyChangesNothing) {
    JellyCubeWarrior& w = Spawn(Enums::WarriorType::Attack);
    w.Kill();
    // Copied by value before the second Kill, so a new push from another point would show.
    const glm::vec3 point = w.LastExplosionPoint();
    w.Kill();
    EXPECT_EQ(w.LastExplosionPoint(), point);
    EXPECT_EQ(w.selectedArt->DeathTriggers(), 1);
}

}  // namespace
}  // namespace GameplayTest
