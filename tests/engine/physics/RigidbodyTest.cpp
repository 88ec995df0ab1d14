/*
 * Drives rigid bodies through a world in fixed steps of 0.02 and checks their velocity, position,
 * sleep state and trigger callbacks. Tests create bodies through the fixture, apply forces or
 * velocities, then step the world and read the result back. Impulses and velocity changes are
 * visible before any step, while a plain force shows only after one. No test creates a ground
 * object: falling bodies come to rest at height 0 without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"

namespace Engine {
namespace {

class RigidbodyTest : public ::testing::Test {
protected:
    Rigidbody& Body(const glm::vec3& at, float mass = 1.0f) {
        GameObject& go = world.CreateGameObject("body");
        go.GetTransform().SetPosition(at);
        auto& body = go.AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
    // Rounds the step count, because the float quotient can land just under a whole number and a
    // plain cast would then lose a step. Half a second gives 25 steps.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / 0.02f)); ++i) world.Step(0.02);
    }

    World world;
};

void ExpectVec(const glm::vec3& got, const glm::vec3& want, const char* what) {
    EXPECT_NEAR(glm::length(got - want), 0.0f, 1e-4f)
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFalloff) {
    struct Case {
        const char* name;
        glm::vec3 body;
        float radius, up;
        // Expected change of velocity. Full strength is 10 / 2 = 5 and fades with distance over
        // radius: at 1 of 4 it is 5 * 0.75 = 3.75. Radius 0 switches the fading off. The up value
        // tilts only the direction: the lifted body is still 2 away, so it gets 5 * 0.5 = 2.5.
        glm::vec3 dv;
    };
    // Force 10 on a body of mass 2, as an impulse, from an explosion at the origin.
    const Case cases[] = {
        {"a quarter of the radius", {1, 0, 0}, 4, 0, {3.75f, 0, 0}},
        {"half the radius", {0, 0, -2}, 4, 0, {0, 0, -2.5f}},
        {"at the edge", {0, 4, 0}, 4, 0, {0, 0, 0}},
        {"beyond the radius", {5, 0, 0}, 4, 0, {0, 0, 0}},
        {"radius 0 is everywhere", {30, 0, 0}, 0, 0, {5, 0, 0}},
        {"lifted by the modifier", {2, 0, 0}, 4, 1, glm::normalize(glm::vec3(2, 1, 0)) * 2.5f},
    };
    for (const Case& c : cases) {
        Rigidbody& b = Body(c.body, 2.0f);
        b.AddExplosionForce(10.0f, {0, 0, 0}, c.radius, c.up, ForceMode::Impulse);
        // Read before any step, so gravity has added nothing yet.
        ExpectVec(b.Velocity(), c.dv, c.name);
        GameObject::Destroy(b.GetGameObject());
    }
    world.Step(0.02);
}

TEST_F(RigidbodyTest, ForceModesAndKinematicBodies) {
    world.GetPhysics().SetGravity({0, 0, 0});
    Rigidbody& force = Body({0, 5, 0}, 2.0f);
    Rigidbody& impulse = Body({3, 5, 0}, 2.0f);
    Rigidbody& change = Body({6, 5, 0}, 2.0f);
    Rigidbody& kinematic = Body({9, 5, 0}, 2.0f);
    kinematic.SetKinematic(true);
    force.AddForce({10, 0, 0});
    impulse.AddForce({10, 0, 0}, ForceMode::Impulse);
    change.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    kinematic.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    kinematic.AddExplosionForce(100, {9, 4, 0}, 5);
    ExpectVec(force.Velocity(), {0, 0, 0}, "a force acts over the step");
    ExpectVec(impulse.Velocity(), {5, 0, 0}, "impulse");
    ExpectVec(change.Velocity(), {10, 0, 0}, "velocity change");
    // The step turns the pending force into 10 / 2 * 0.02 = 0.1 of velocity, and moves the third
    // body by 10 * 0.02 = 0.2.
    world.Step(0.02);
    ExpectVec(force.Velocity(), {0.1f, 0, 0}, "force after one step");
    ExpectVec(change.GetTransform().Position(), {6.2f, 5, 0}, "moved by its velocity");
    ExpectVec(kinematic.Velocity(), {0, 0, 0}, "kinematic");
    ExpectVec(kinematic.GetTransform().Position(), {9, 5, 0}, "kinematic stays");
}

TEST_F(RigidbodyTest, FallsUnderGravity) {
    Rigidbody& b = Body({0, 10, 0});
    Seconds(0.5f);
    EXPECT_NEAR(b.Velocity().y, -9.81f * 0.5f, 1e-3f);
    // The position needs a wider tolerance than the velocity: summing 25 discrete steps can stray
    // from the exact curve by about 9.81 * 0.02 * 0.5 / 2 = 0.049.
    EXPECT_NEAR(b.GetTransform().Position().y, 10.0f - 0.5f * 9.81f * 0.25f, 0.06f);
}

// Debris thrown about comes to rest on the ground, on its lowest point, and goes to sleep.
TEST_F(RigidbodyTest, DebrisSettlesOnTheGround) {
    Random rng(3);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        Rigidbody& b = Body({rng.Range(-5.0f, 5.0f), rng.Range(0.5f, 4.0f), rng.Range(-5.0f, 5.0f)},
                            rng.Range(0.5f, 3.0f));
        GameObject& go = b.GetGameObject();
        go.GetTransform().SetEulerAngles({rng.Range(0.0f, 90.0f), rng.Range(0.0f, 90.0f), 0.0f});
        switch (i % 4) {
            case 0:
                go.AddComponent<BoxCollider>().SetSize({0.5f, 0.3f, 0.8f});
                break;
            case 1:
                go.AddComponent<SphereCollider>().SetRadius(0.3f);
                break;
            case 2:
                go.AddComponent<CapsuleCollider>().SetHeight(1.2f);
                break;
            default:
                break;  // no collider: rests on its position
        }
        b.SetVelocity({rng.Range(-3.0f, 3.0f), rng.Range(0.0f, 4.0f), rng.Range(-3.0f, 3.0f)});
        b.SetAngularVelocity({rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f), 0.0f});
        bodies.push_back(&b);
    }
    bodies[0]->AddExplosionForce(20, bodies[0]->GetTransform().Position() + glm::vec3(0.5f, 0, 0),
                                 3, 1, ForceMode::Impulse);
    Seconds(8.0f);
    for (Rigidbody* b : bodies) {
        EXPECT_TRUE(b->IsSleeping());
        // Compared exactly: a sleeping body must have a velocity of zero, not merely a small one.
        EXPECT_EQ(glm::length(b->Velocity()), 0.0f);
        float lowest = b->GetTransform().Position().y;
        // Each body here has at most one collider, so plain assignment is enough; with none, the
        // position itself is the lowest point.
        for (Collider* c : b->Colliders()) lowest = c->ComputeWorldShape().min.y;
        EXPECT_NEAR(lowest, 0.0f, 0.05f);
    }
    // A push wakes it again.
    glm::vec3 before = bodies[1]->GetTransform().Position();
    bodies[1]->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Seconds(0.1f);
    // Five steps at speed 3 would cover 0.3 unhindered; asking for 0.1 leaves room for slowing on
    // the ground.
    EXPECT_GT(bodies[1]->GetTransform().Position().z, before.z + 0.1f);
}

class Hits : public Component {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(RigidbodyTest, FallingBodyTriggersZoneOnTheGround) {
    GameObject& zone = world.CreateGameObject("zone");
    auto& box = zone.AddComponent<BoxCollider>();
    // The zone is centred at height 0, so its top is at 0.25. The sphere comes to rest with its
    // centre at that height and its lower half inside.
    box.SetSize({4, 0.5f, 4});
    box.SetTrigger(true);
    auto& hits = zone.AddComponent<Hits>();
    Rigidbody& b = Body({0, 5, 0});
    b.GetGameObject().AddComponent<SphereCollider>().SetRadius(0.25f);
    // The sphere's underside starts at 4.75 and needs about 0.96 seconds to reach the zone's top
    // at 0.25, so nothing has entered yet.
    Seconds(0.5f);
    EXPECT_EQ(hits.enters, 0);
    Seconds(3.0f);
    EXPECT_GE(hits.enters, 1);
    EXPECT_EQ(hits.enters, hits.exits + 1) << "it bounces, but ends inside";
    EXPECT_TRUE(b.IsSleeping());
}

TEST_F(RigidbodyTest, BadValuesAreRefused) {
    Rigidbody& b = Body({0, 1, 0}, 2.0f);
    b.SetMass(0.0f);
    b.SetMass(-1.0f);
    // NaN compares false with every number, so a check for values at or below zero would not catch
    // it.
    b.SetMass(NAN);
    EXPECT_EQ(b.Mass(), 2.0f);
    b.SetVelocity({NAN, 0, 0});
    world.Step(0.02);
    EXPECT_TRUE(b.IsSleeping()) << "a body that leaves the finite world stops";
    EXPECT_TRUE(std::isfinite(b.GetTransform().Position().x));
}

}  // namespace
}  // namespace Engine
