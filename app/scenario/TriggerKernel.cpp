/*
 * Measures the wall time of a fixed number of physics steps in a private world that holds still
 * house spheres and moving warrior spheres. One seeded generator draws the routes, and the setup
 * stays outside the timed part. Each step moves all the spheres first and runs physics after, so
 * contacts are found at the new positions.
 */
#include "app/scenario/TriggerKernel.h"

#include <chrono>
#include <glm/geometric.hpp>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Scenario {
namespace {

// A warrior's walking speed and trigger radius, and a house's hit sphere.
constexpr float kSpeed = 5.0f;
constexpr float kWarriorRadius = 0.3f;
constexpr float kHouseRadius = 0.8f;

// One moving sphere. The position is kept here and copied to the transform, target indexes the
// houses, and both pointers refer to objects owned by the world.
struct Walker {
    Engine::Transform* transform = nullptr;
    Engine::Collider* collider = nullptr;
    glm::vec3 position{0.0f};
    std::size_t target = 0;
};

}  // namespace

KernelResult RunTriggerKernel(const std::vector<glm::vec3>& houses, int spheres, double seconds,
                              std::uint64_t seed) {
    KernelResult result;
    result.spheres = spheres;
    // Fewer than two houses leave no route to walk. The negated comparison also turns away NaN;
    // the result then keeps its zero times.
    if (houses.size() < 2 || spheres <= 0 || !(seconds > 0.0)) return result;

    Engine::World world;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, houses.size() - 1);
    for (const glm::vec3& at : houses) {
        auto& go = world.CreateGameObject("house");
        go.GetTransform().SetLocalPosition(at);
        auto& collider = go.AddComponent<Engine::SphereCollider>();
        collider.SetRadius(kHouseRadius);
        collider.SetTrigger(true);
    }
    std::vector<Walker> walkers(static_cast<std::size_t>(spheres));
    std::uniform_real_distribution<float> along(0.0f, 1.0f);
    for (Walker& w : walkers) {
        auto& go = world.CreateGameObject("warrior");
        auto& collider = go.AddComponent<Engine::SphereCollider>();
        collider.SetRadius(kWarriorRadius);
        collider.SetTrigger(true);
        w.transform = &go.GetTransform();
        w.collider = &collider;
        const std::size_t from = pick(random);
        w.target = pick(random);
        // The group is the target's index plus one, so house 0 gives group 1 and no walker uses 0.
        // It must change with the target.
        collider.SetContactGroup(w.target + 1);
        // Starts somewhere on the line between two houses, which spreads the walkers out. Both
        // picks may be the same house; such a walker arrives on its first step.
        w.position = glm::mix(houses[from], houses[w.target], along(random));
        w.transform->SetLocalPosition(w.position);
    }

    Engine::Physics& physics = world.GetPhysics();
    const float dt = Engine::Time::kFixedDeltaTime;
    // Adding 0.5 before the cut rounds to the nearest step, so a quotient of 49.9999 gives 50 and
    // not 49.
    const auto steps = static_cast<long long>(seconds / Engine::Time::kFixedDeltaTime + 0.5);
    const auto started = std::chrono::steady_clock::now();
    for (long long step = 0; step < steps; ++step) {
        for (Walker& w : walkers) {
            const glm::vec3 to = houses[w.target] - w.position;
            const float distance = glm::length(to);
            // Within one step of the house the walker is put exactly on it, which prevents
            // overshooting and keeps a zero distance out of the division below.
            if (distance <= kSpeed * dt) {
                w.position = houses[w.target];
                w.target = pick(random);
                w.collider->SetContactGroup(w.target + 1);
            } else {
                w.position += to * (kSpeed * dt / distance);
            }
            w.transform->SetLocalPosition(w.position);
        }
        physics.Step(dt);
    }
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Taken from the steps actually run, which may differ slightly from the seconds asked for.
    result.gameSeconds = static_cast<double>(steps) * Engine::Time::kFixedDeltaTime;
    result.colliders = physics.Stats().colliders;
    result.contacts = physics.Stats().contacts;
    return result;
}

}  // namespace Scenario
