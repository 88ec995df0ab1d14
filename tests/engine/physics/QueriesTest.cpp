/*
 * Checks the physics queries of a World: rays, sphere overlaps and box casts against sphere, box
 * and capsule colliders. A fresh fixture world is built for each test, Make places named colliders
 * in it, and Names turns query results into strings that can be compared. No test steps the
 * simulation, so a query must itself pick up whatever was changed just before it. Expected
 * distances follow from the collider sizes and positions set up at the top of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

class QueriesTest : public ::testing::Test {
protected:
    // Layer and position are set before the collider is added. The returned reference is kept
    // while more objects are created, so a component must not move in memory when the world grows.
    template <class T>
    T& Make(const std::string& name, const glm::vec3& at, int layer = 0) {
        GameObject& go = world.CreateGameObject(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(at);
        return go.AddComponent<T>();
    }

    // Keeps the order of the hits, because the order is part of what the ray and box cast tests
    // check.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->Name());
        return out;
    }
    // Takes the list by value so it can sort its own copy; overlap results are compared without
    // regard to their order.
    static std::vector<std::string> Names(std::vector<Collider*> colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->Name());
        std::sort(out.begin(), out.end());
        return out;
    }

    World world;
    // Must stay declared after world, since members are initialised in declaration order and this
    // one is taken from it.
    Physics& physics = world.GetPhysics();
};

TEST_F(QueriesTest, RaysReportNearestFirstWithMasksAndTriggers) {
    Make<SphereCollider>("near", {0, 0, 3});
    Make<BoxCollider>("middle", {0, 0, 6}, 4).SetTrigger(true);
    Make<CapsuleCollider>("far", {0, 0, 9}, 5);
    Make<SphereCollider>("aside", {3, 0, 6});

    RaycastHit hit;
    // The direction has length 2, yet the distance is in world units: the centre at 3 less the
    // radius 0.5 gives 2.5.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->Name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"near", "middle", "far"}));
    // The limit applies to the surface, not the centre: the front face of "middle" is at 6 - 0.5 =
    // 5.5, beyond 5.
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 5.0f)),
              (std::vector<std::string>{"near"}));

    const int layers4and5 = (1 << 4) | (1 << 5);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, layers4and5));
    EXPECT_EQ(hit.collider->Name(), "middle") << "a trigger is hit too";
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1 << 7));
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 3}, {0, 0, 1})),
              (std::vector<std::string>{"middle", "far"}))
        << "a ray from inside a collider does not hit it";
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction, no hit";
}

TEST_F(QueriesTest, QueriesSkipDisabledAndInactiveAndSeeMovesAtOnce) {
    auto& a = Make<SphereCollider>("a", {0, 0, 3});
    auto& b = Make<SphereCollider>("b", {0, 0, 6});
    RaycastHit hit;
    a.SetEnabled(false);
    // With "a" disabled the ray must pass through it and reach "b" behind it.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &b);
    // This switches off the whole object while its collider stays enabled, the other way a
    // collider drops out of queries.
    b.GetGameObject().SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    a.SetEnabled(true);
    a.GetTransform().SetPosition({0, 0, 1.5f});  // no step in between
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);
    // The surface of "a" is at 1.5 - 0.5 = 1.0, exactly the query radius, so touching counts as
    // overlapping.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"a"}));
    // A query right after one that found nothing changed still sees a new layer, size or
    // parent: nothing in between is allowed to be skipped.
    a.GetGameObject().SetLayer(6);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1 << 0));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1 << 6));
    a.SetRadius(1.0f);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
    GameObject& group = world.CreateGameObject("group");
    group.GetTransform().SetPosition({0, 0, 10});
    // With false the local position is kept, so "a" lands at 10 + 1.5 = 11.5 and is out of reach.
    // Had the world position been kept, the ray would still hit at 0.5.
    a.GetTransform().SetParent(&group.GetTransform(), false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 5.0f));
}

TEST_F(QueriesTest, OverlapSphereFindsEveryShapeOnTheMask) {
    // The nearest point is at 1.4 - 0.5 = 0.9, just within the query radius of 1, although the
    // centre is outside it.
    Make<SphereCollider>("sphere", {1.4f, 0, 0}, 1).SetRadius(0.5f);
    Make<BoxCollider>("box", {0, 0, 1.4f}, 2);
    auto& capsule = Make<CapsuleCollider>("capsule", {-1.4f, 0, 0}, 3);
    capsule.SetDirection(2);
    Make<SphereCollider>("outside", {0, 0, -3}, 1);
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"box", "capsule", "sphere"}));
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.0f, (1 << 2) | (1 << 3))),
              (std::vector<std::string>{"box", "capsule"}));
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f, 0).empty());
}

// The way test: a box cast from a house's way point towards another house.
TEST_F(QueriesTest, BoxCastIgnoresWhatItStartsInAndReportsInOrder) {
    auto& home = Make<BoxCollider>("home", {0, 0, 0});
    home.SetSize({2, 2, 2});
    Make<BoxCollider>("rock", {0, 0, 4});
    auto& target = Make<BoxCollider>("target", {0, 0, 8});
    target.SetSize({2, 2, 2});
    Make<SphereCollider>("sheep", {0.5f, 0, 6}).SetTrigger(true);
    const glm::vec3 half(0.3f), wayPoint(0, 0, 0.8f);  // inside home
    // Looking along +z in a left-handed system gives the identity rotation, so the half extents
    // stay on the axes.
    const glm::quat facing = glm::quatLookAtLH(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));

    RaycastHit hit;
    ASSERT_TRUE(physics.BoxCast(wayPoint, half, {0, 0, 1}, hit, facing, 7.2f));
    EXPECT_EQ(hit.collider->Name(), "rock");
    // Travel is measured from face to face: the rock's front at 3.5 less the cast box's front at
    // 1.1 gives 2.4.
    EXPECT_NEAR(hit.distance, 4.0f - 0.5f - 0.3f - 0.8f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    EXPECT_EQ(Names(physics.BoxCastAll(wayPoint, half, {0, 0, 1}, facing, 7.2f)),
              (std::vector<std::string>{"rock", "sheep", "target"}));
    // The target's face at 7 needs a travel of 7 - 1.1 = 5.9, so a limit of 5 drops it, while the
    // sheep is met after about 4.4.
    EXPECT_EQ(Names(physics.BoxCastAll(wayPoint, half, {0, 0, 1}, facing, 5.0f)),
              (std::vector<std::string>{"rock", "sheep"}));

    // The computer player's test: the first thing met must be the target's own collider.
    world.Find("rock")->SetLayer(9);
    world.Find("sheep")->SetLayer(8);
    ASSERT_TRUE(
        physics.BoxCast(wayPoint, half, {0, 0, 1}, hit, facing, 7.2f, ~((1 << 8) | (1 << 9))));
    EXPECT_EQ(hit.collider, &target);

    // Turned: a box cast sideways past the rock's corner misses it only when narrow enough.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // The box spans x from 0.9 to 1.5 and the rock ends at 0.5, so it passes by. The mask leaves
    // the rock as the one candidate.
    EXPECT_FALSE(
        physics.BoxCast({1.2f, 0, 2}, half, {0, 0, 1}, hit, glm::quat(1, 0, 0, 0), 4.0f, 1 << 9));
    // Turned by 45 degrees, a half extent of 0.5 reaches 0.5 * 1.414 = 0.707 sideways, to x =
    // 0.493, just inside the rock's edge at 0.5. Unturned it would stop at 0.7 and miss, so this
    // fails if the rotation is ignored.
    EXPECT_TRUE(
        physics.BoxCast({1.2f, 0, 2}, glm::vec3(0.5f), {0, 0, 1}, hit, turned, 4.0f, 1 << 9));
}

}  // namespace
}  // namespace Engine
