/*
 * Checks that LayerMaskContainer has one instance at a time: an authored container is used as it
 * is, a second one is destroyed, and one with an empty select mask is made on first use if there
 * is none.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/LayerMaskContainer.h"

namespace {

using Game::LayerMaskContainer;

class LayerMaskContainerTest : public ::testing::Test {
protected:
    Engine::World world;
};

TEST_F(LayerMaskContainerTest, AuthoredContainerIsTheInstance) {
    LayerMaskContainer::Masks masks;
    masks.selectLayer = 1 << 6;
    masks.groundLayer = 1 << 9;
    masks.obstacleLayer = 1 << 10;
    masks.warriorLayer = 1 << 11;
    auto& container = world.CreateGameObject("Layers").AddComponent<LayerMaskContainer>(masks);
    EXPECT_EQ(&LayerMaskContainer::Instance(), &container);
    // The select mask comes back joined with the ground mask: bits 6 and 9, 64 + 512 = 576.
    EXPECT_EQ(container.SelectLayer(), (1 << 6) | (1 << 9));
    EXPECT_EQ(container.ObstacleLayer(), 1 << 10);
    EXPECT_EQ(container.WarriorLayer(), 1 << 11);
    EXPECT_EQ(container.BoxHalfSize(), glm::vec3(0.3f));

    auto& second = world.CreateGameObject("More layers").AddComponent<LayerMaskContainer>();
    // The second object is only marked here; the step below removes it.
    EXPECT_TRUE(second.GetGameObject().IsDestroying());
    world.Step(1.0 / 60.0);
    EXPECT_EQ(world.Find("More layers"), nullptr);
    EXPECT_EQ(&LayerMaskContainer::Instance(), &container);
}

TEST_F(LayerMaskContainerTest, MadeOnFirstUseWhenNoneIsAuthored) {
    LayerMaskContainer& made = LayerMaskContainer::Instance();
    EXPECT_EQ(made.GetGameObject().Name(), "LayerMaskContainer");
    EXPECT_EQ(made.SelectLayer(), 0);
    EXPECT_EQ(&LayerMaskContainer::Instance(), &made);

    // Once the made container is gone, the next call to Instance makes another, which the lookup
    // by name finds.
    world.Destroy(made.GetGameObject());
    world.Step(1.0 / 60.0);
    EXPECT_NE(&LayerMaskContainer::Instance(), nullptr);
    EXPECT_NE(world.Find("LayerMaskContainer"), nullptr);
}

}  // namespace
