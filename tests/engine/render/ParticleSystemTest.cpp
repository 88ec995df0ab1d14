#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace {

// An effect shown by activating it frees itself (goes inactive) once it has played, and plays
// again from the start each time it is activated.
TEST(ParticleSystem, AnEffectShownByActivatingItFreesItselfWhenItHasPlayed) {
    World world;
    GameObject& go = world.CreateGameObject("Effect");
    go.SetActive(false);
    auto& effect = go.AddComponent<ParticleSystem>();
    effect.duration = 0.5f;
    effect.playOnEnable = true;
    effect.disableOnStop = true;
    for (int round = 0; round < 2; ++round) {
        go.SetActive(true);
        EXPECT_TRUE(effect.IsPlaying());
        for (int i = 0; i < 12; ++i) world.Step(0.02);
        EXPECT_NEAR(effect.Progress(), 0.48f, 1e-4f);
        EXPECT_TRUE(go.ActiveSelf());
        for (int i = 0; i < 14; ++i) world.Step(0.02);
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_FALSE(go.ActiveSelf());
    }

    // A looping one never frees itself; its progress wraps.
    effect.loop = true;
    go.SetActive(true);
    for (int i = 0; i < 30; ++i) world.Step(0.02);
    EXPECT_TRUE(go.ActiveSelf());
    EXPECT_NEAR(effect.Progress(), 0.2f, 1e-3f);
}

}  // namespace
}  // namespace Engine
