#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/MapBehaviours.h"
#include "game/player/AiPlayerController.h"
#include "game/player/HumanPlayerController.h"
#include "game/ways/WayEraser.h"

namespace Game::Levels {
namespace {

// A shipped map, built as the game builds it.
TEST(MapBehaviours, SidesGetTheirAuthoredSettingsAndTheHumanAnEraser) {
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    RegisterLevelMapLoader(resources, &AttachBehaviours);
    Engine::GameObject* map = resources.LoadTemplate("Levels/LevelView 3");
    ASSERT_NE(map, nullptr);

    auto ais = map->GetComponentsInChildren<Player::AiPlayerController>(true);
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

}  // namespace
}  // namespace Game::Levels
