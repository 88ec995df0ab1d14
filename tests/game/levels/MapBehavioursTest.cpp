/*
 * Loads the map "Levels/LevelView 3" through the level map loader and checks the components that
 * AttachBehaviours leaves on it. Both tests register the loader before calling LoadTemplate, so
 * that the load can use it. They then inspect the loaded template or an instantiated copy, where
 * references between components must stay inside the copy. The expected numbers are those of this
 * one map, so editing the map can change them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/Layers.h"
#include "game/houses/RocketTower.h"
#include "game/houses/RocketTowerArt.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/MapBehaviours.h"
#include "game/player/AiPlayerController.h"
#include "game/player/HumanPlayerController.h"
#include "game/player/NeutralPlayerController.h"
#include "game/ways/WayEraser.h"

namespace Game::Levels {
namespace {

// A shipped map, built as the game builds it.
TEST(MapBehaviours, SidesGetTheirAuthoredSettingsAndTheHumanAnEraser) {
    // Declared first because resources is built from it. Locals are destroyed in reverse order, so
    // the world also outlives resources.
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    RegisterLevelMapLoader(resources, &AttachBehaviours);
    Engine::GameObject* map = resources.LoadTemplate("Levels/LevelView 3");
    ASSERT_NE(map, nullptr);

    auto ais = map->GetComponentsInChildren<Player::AiPlayerController>(true);
    // A wrong count ends the test here, so the [0] below never indexes an empty list.
    ASSERT_EQ(ais.size(), 1u);
    EXPECT_FLOAT_EQ(ais[0]->actionDelay, 1.5f);
    EXPECT_EQ(ais[0]->behaviorType, Enums::AiBehavior::Defense);

    auto humans = map->GetComponentsInChildren<Player::HumanPlayerController>(true);
    ASSERT_EQ(humans.size(), 1u);
    ASSERT_TRUE(humans[0]->wayEraser);
    EXPECT_EQ(humans[0]->wayEraser->owner.Get(), humans[0]);

    // A copy's eraser belongs to the copy's human.
    Engine::GameObject& copy = Engine::GameObject::Instantiate(*map);
    auto* human = copy.GetComponentInChildren<Player::HumanPlayerController>(true);
    ASSERT_TRUE(human->wayEraser);
    EXPECT_EQ(human->wayEraser->owner.Get(), human);
    EXPECT_TRUE(human->wayEraser->GetTransform().IsChildOf(copy.GetTransform()));
}

TEST(MapBehaviours, ARocketTowerRecordBecomesARocketTowerTappedLikeAHouse) {
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    RegisterLevelMapLoader(resources, &AttachBehaviours);
    Engine::GameObject* map = resources.LoadTemplate("Levels/LevelView 3");
    ASSERT_NE(map, nullptr);
    Engine::GameObject& copy = Engine::GameObject::Instantiate(*map);
    auto towers = copy.GetComponentsInChildren<Houses::RocketTower>(true);
    ASSERT_EQ(towers.size(), 1u);
    const Houses::RocketTower& t = *towers[0];
    EXPECT_EQ(t.GetGameObject().Name(), "rt1");
    // The cast tells the neutral side from the other kinds of player. A null owner gives a null
    // cast and fails as well.
    EXPECT_NE(dynamic_cast<Player::NeutralPlayerController*>(t.initialOwner.Get()), nullptr);
    EXPECT_EQ(t.maxLevel, 40);
    EXPECT_EQ(t.startLevel, 15);
    EXPECT_FLOAT_EQ(t.defaultDelayToShoot, 3.0f);
    EXPECT_FLOAT_EQ(t.coefficientShootByLevelUp, 3.0f);
    EXPECT_EQ(t.blastAttack, 1) << "the default";
    EXPECT_FLOAT_EQ(t.blastRadius, 1.5f);
    EXPECT_EQ(t.WayCreatingPointNode().LocalPosition(), glm::vec3(0, 1.5f, 0));
    // The Select layer and the House tag sit together on one collider, and the Obstacle layer on
    // the collider used for hits.
    EXPECT_EQ(t.SelectCollider()->GetGameObject().Layer(), Layers::Select);
    EXPECT_EQ(t.SelectCollider()->GetGameObject().Tag(), "House");
    EXPECT_EQ(t.HitCollider()->GetGameObject().Layer(), Layers::Obstacle);
    // The copy's look is its own.
    ASSERT_TRUE(t.rocketTowerArt);
    // The chain is tower, launcher, rocketShot. A reference still aimed at the template's launcher
    // would fail here, as that object is not under this tower.
    EXPECT_TRUE(t.rocketTowerArt->launcher->GetTransform().IsChildOf(t.GetTransform()));
    EXPECT_TRUE(t.rocketShot->GetTransform().IsChildOf(t.rocketTowerArt->launcher->GetTransform()));
}

}  // namespace
}  // namespace Game::Levels
