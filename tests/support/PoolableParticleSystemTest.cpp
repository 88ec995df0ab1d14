/*
 * Takes one pooled particle effect from spawn to reuse. A template object with a half-second
 * particle system seeds the pool; an effect is spawned with a position and colour, then played
 * while a headless driver steps the world. The handler on its completion event deactivates the
 * object, and that deactivation is what the pool counts as a return.
 */
#include <gtest/gtest.h>

#include "support/other/PoolableParticleSystem.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace Other {
namespace {

TEST(PoolableParticleSystem, PlaysOnceThenGoesBackToItsPool) {
    Engine::World world;
    Engine::GameObject& model = world.CreateTemplate("NegativeHouseParticle");
    model.AddComponent<Engine::ParticleSystem>().duration = 0.5f;
    model.AddComponent<PoolableParticleSystem>();
    PoolableParticleSystem::Pool pool(world, model, "NegativeParticleSystem");
    EXPECT_EQ(pool.NumInactive(), 5u);

    PoolableParticleSystem* effect = pool.Spawn({1, 2, 3}, {1, 0, 0, 1});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(effect->Particles()->startColor, glm::vec4(1, 0, 0, 1));
    int completed = 0;
    auto d = effect->PlayComplete.Subscribe([&](PoolableParticleSystem* e) {
        ++completed;
        e->GetGameObject().SetActive(false);  // the usual handler: done, back to the pool
    });
    effect->Play();
    Engine::HeadlessDriver driver(world, 0.1);
    // Frames last 0.1 s, so 3 frames reach 0.3 s, short of the 0.5 s duration, and 5 more reach
    // 0.8 s, past it.
    driver.RunFrames(3);
    EXPECT_EQ(completed, 0);
    driver.RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pool.NumActive(), 0u);
    EXPECT_EQ(pool.NumInactive(), 5u);
    EXPECT_EQ(pool.Spawn({0, 0, 0}, {1, 1, 1, 1}), effect);  // reused
}

}  // namespace
}  // namespace Other
