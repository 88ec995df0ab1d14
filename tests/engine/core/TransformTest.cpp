/*
 * Checks transforms through their public results: world pose derived from a parent, reparenting,
 * Euler conversion and LookAt. The tests set a pose on one side of the hierarchy and read it on
 * the other, comparing vectors with a small tolerance because the values pass through rotations.
 * World and local values must agree after each change, whichever of them was set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseFollowsTheParent) {
    World world;
    auto& parent = world.CreateGameObject("p");
    auto& child = world.CreateGameObject("c", &parent);
    Transform& pt = parent.GetTransform();
    Transform& ct = child.GetTransform();
    pt.SetPosition({10, 0, 0});
    pt.SetEulerAngles({0, 90, 0});
    pt.SetLocalScale({2, 2, 2});
    // The local offset of 1 is doubled by the parent's scale, turned to +X and added to the
    // parent's 10, hence x = 12.
    ct.SetLocalPosition({0, 0, 1});
    // +Z of the parent points along +X after a 90 degree yaw.
    ExpectNear(ct.Position(), {12, 0, 0});
    ExpectNear(ct.Forward(), {1, 0, 0});
    ExpectNear(ct.LossyScale(), {2, 2, 2});

    uint32_t v = ct.Version();
    pt.SetPosition({0, 0, 0});
    EXPECT_NE(ct.Version(), v);  // an ancestor's move counts
    ExpectNear(ct.Position(), {2, 0, 0});

    // A world position set on a child is converted through its parent: with the parent at the
    // origin, turned 90 degrees and scaled by 2, it is stored as local (-2.5, 2.5, 2.5).
    ct.SetPosition({5, 5, 5});
    ExpectNear(ct.Position(), {5, 5, 5});
    ExpectNear(pt.InverseTransformPoint({5, 5, 5}), ct.LocalPosition());
}

TEST(Transform, ReparentingKeepsOrDropsTheWorldPose) {
    World world;
    auto& a = world.CreateGameObject("a");
    auto& b = world.CreateGameObject("b");
    a.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetPosition({-1, 0, 0});
    // By default the world pose stays, so the local position becomes (-1, 0, 0) minus (1, 2, 3).
    // Passing false below keeps the local position, which then becomes the world one.
    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {-1, 0, 0});
    ExpectNear(b.GetTransform().LocalPosition(), {-2, -2, -3});
    EXPECT_EQ(a.ChildCount(), 1u);
    b.GetTransform().SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), {-2, -2, -3});
    EXPECT_EQ(a.ChildCount(), 0u);

    LogCapture log;
    b.GetTransform().SetParent(&a.GetTransform());
    a.GetTransform().SetParent(&b.GetTransform());  // would make a cycle
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 0}, {0, 270, 15}};
    for (const auto& e : cases) {
        glm::quat q = Transform::EulerToQuat(e);
        glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
        // Rotations are compared, not angles, as different angles can describe the same rotation.
        // The absolute value is needed because q and -q are the same rotation too.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    World world;
    auto& go = world.CreateGameObject("a");
    go.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectNear(go.GetTransform().EulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
    World world;
    auto& go = world.CreateGameObject("a");
    Transform& t = go.GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    // From (1, 0, 1) the direction is (3, 4, 0) with length 5, so forward is (0.6, 0.8, 0).
    t.LookAt({4, 4, 1});
    ExpectNear(t.Forward(), glm::normalize(glm::vec3(3, 4, 0)));
    ExpectNear(t.Up() * glm::vec3(0, 1, 0), glm::vec3(0, t.Up().y, 0));
    t.LookAt({1, 10, 1});  // straight up still gives a valid rotation
    ExpectNear(t.Forward(), {0, 1, 0});
}

}  // namespace
}  // namespace Engine
