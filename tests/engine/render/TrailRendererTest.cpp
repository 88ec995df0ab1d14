#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {
namespace {

constexpr double kFrame = 0.02;

struct Mover {
    World world;
    GameObject& go = world.CreateGameObject("bullet");
    TrailRenderer& trail = go.AddComponent<TrailRenderer>();

    // One frame with the object moved along x.
    void Frame(float dx) {
        Transform& t = go.GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(dx, 0.0f, 0.0f));
        world.Step(kFrame);
    }
    double Now() const { return world.GetTime().GameTime(); }
};

TEST(TrailRenderer, KeepsTheLastSecondsAndFadesTowardsTheTail) {
    Mover m;
    m.trail.time = 0.1f;
    m.trail.startWidth = 0.2f;
    m.trail.endWidth = 0.0f;
    m.trail.color = {1.0f, 0.5f, 0.0f, 0.8f};
    for (int i = 0; i < 20; ++i) m.Frame(0.5f);

    // 0.1 s at 0.02 s a frame: the points of the last six frames at most.
    const auto& points = m.trail.Points();
    ASSERT_GE(points.size(), 5u);
    EXPECT_LE(points.size(), 6u);
    EXPECT_NEAR(points.back().position.x, m.go.GetTransform().Position().x, 1e-5f);
    EXPECT_LT(points.front().position.x, points.back().position.x);

    LineRibbon ribbon;
    ASSERT_TRUE(m.trail.Ribbon(ribbon, m.Now()));
    EXPECT_TRUE(ribbon.trail);
    EXPECT_EQ(ribbon.points.size(), points.size());
    EXPECT_FLOAT_EQ(ribbon.width, 0.2f);
    EXPECT_LT(ribbon.tailWidth, ribbon.width * 0.5f);
    EXPECT_LT(ribbon.tailAlpha, 0.4f);
}

TEST(TrailRenderer, ARestingOrHiddenObjectLeavesNoStreak) {
    Mover m;
    for (int i = 0; i < 3; ++i) m.Frame(0.5f);
    // Standing still keeps one moving point instead of piling them up, and the old ones expire.
    for (int i = 0; i < 30; ++i) m.Frame(0.0f);
    LineRibbon ribbon;
    EXPECT_LE(m.trail.Points().size(), 2u);

    for (int i = 0; i < 3; ++i) m.Frame(0.5f);
    EXPECT_TRUE(m.trail.Ribbon(ribbon, m.Now()));
    m.go.SetActive(false);
    m.go.GetTransform().SetLocalPosition({50.0f, 0.0f, 0.0f});
    m.go.SetActive(true);
    m.world.Step(kFrame);
    EXPECT_FALSE(m.trail.Ribbon(ribbon, m.Now()));  // one point: back from the pool, no streak
}

}  // namespace
}  // namespace Engine
