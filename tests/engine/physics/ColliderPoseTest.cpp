/*
 * Checks that a collider is found where its object is once activated, after a parent was moved
 * while inactive. Each test moves the parent, activates it, runs a step and then probes both the
 * new place and the origin, where an outdated pose would still be hit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

TEST(ColliderPose, ChildColliderOfAParentMovedWhileInactive) {
    World world;
    GameObject& parent = world.CreateGameObject("p");
    parent.SetActive(false);
    GameObject& child = world.CreateGameObject("c", &parent);
    child.AddComponent<SphereCollider>().SetRadius(0.5f);
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.SetActive(true);
    world.Step(0.02);
    auto hits = world.GetPhysics().OverlapSphere({10, 0, 0}, 0.1f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_TRUE(world.GetPhysics().OverlapSphere({0, 0, 0}, 0.1f).empty());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(ColliderPose, InstantiatedChildColliderMovedBeforeActivation) {
    World world;
    GameObject& tmpl = world.CreateTemplate("t");
    GameObject& child = world.CreateGameObject("c", &tmpl);
    child.AddComponent<SphereCollider>().SetRadius(0.5f);
    GameObject& copy = GameObject::Instantiate(tmpl);
    // This step runs with the copy active at the origin, so the collider has an earlier pose there
    // that the later move must replace.
    world.Step(0.02);
    copy.SetActive(false);
    copy.GetTransform().SetPosition({10, 0, 0});
    world.Step(0.02);
    copy.SetActive(true);
    world.Step(0.02);
    EXPECT_EQ(world.GetPhysics().OverlapSphere({10, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(world.GetPhysics().OverlapSphere({0, 0, 0}, 0.1f).empty());
}

}  // namespace
}  // namespace Engine
