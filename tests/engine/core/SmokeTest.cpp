/*
 * Creates one named object in a world and reads its name back.
 */
#include <gtest/gtest.h>
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
TEST(Smoke, Builds) {
    Engine::World world;
    auto& go = world.CreateGameObject("a");
    EXPECT_EQ(go.Name(), "a");
}
