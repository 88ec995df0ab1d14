#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class World;
class Collider;
class GameObject;
class Transform;
class Rigidbody;
struct PhysicsState;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    // The hit collider's outward surface normal at point.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Counts of the last step, for benchmarks and tests.
struct PhysicsStats {
    int colliders = 0;  // enabled colliders on active objects
    int moving = 0;     // of these, how many were tested as moving
    int contacts = 0;   // trigger contacts held after the step
    int enters = 0;     // contacts that began in the step
    int exits = 0;      // contacts that ended in the step
};

// Colliders, queries, bodies and trigger contacts of one world.
//
// Each step integrates the awake dynamic bodies, then finds the trigger contacts: pairs of
// overlapping colliders (touching counts) where at least one is a trigger, on layers that may
// meet, not on the same object or carried by the same body, and not filtered out by either
// collider's excluded layers, a contact group they share, or contact partners that are not
// each other's group. A pair that starts overlapping gets OnTriggerEnter on the enabled
// components of both objects, and of the body's object when the collider sits below its body;
// a pair that stops gets OnTriggerExit.
//
// Rules the game relies on:
// - A collider that is disabled, or whose object is deactivated or destroyed, leaves all its
//   contacts silently: no exit event, on either side. Enabled again while still overlapping,
//   it gets a fresh enter at the next step.
// - Events found by a step are delivered after it, exits first, from that step's list. An
//   event is skipped when either collider was disabled or deactivated by a handler earlier in
//   the delivery; once an event starts, both sides get it (two units that meet both strike,
//   even if the first strike disables the second unit). Handlers may move, create, enable,
//   disable or destroy anything; what they change is seen at the next step.
// - A contact that stops because a layer, a trigger flag, the collision matrix or a contact
//   filter changed ends with an exit event.
//
// Cost: a step reads every collider's pose once and refreshes the world shapes of those that
// moved. With at most one Transform off identity on the way to the root (a unit under a
// pool's group), that Transform keeps a copy of its pose for the physics, which is compared
// with the one seen last; otherwise the child's Transform::Version(). A collider that has not moved
// for kSettleSteps steps joins the static set, whose pairs are not tested again until one of them
// moves. Moving colliders are sorted into a flat x-z grid each step (a counting sort; y is checked
// exactly), one grid per class: per layer, and one for colliders with a contact partner,
// whose pairs are looked up by their partner's lane. Classes whose layers cannot meet are
// never tested against each other. Between moving and static colliders the smaller side looks
// up the other: few statics scan the moving grid, or moving colliders look up a grid of
// statics rebuilt only when the static set changes. Pairs live in one compact hash table.
// Nothing is allocated per step once the buffers have grown.
//
// Queries see the current Transforms (they sync first, a pass over the colliders, unless no
// Transform or collider changed since the last sync), report triggers too, never report
// disabled colliders or inactive objects, and take a layer mask (bit n for layer n).
class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kSettleSteps = 16;

    explicit Physics(World& world);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    // One fixed step: bodies move, then trigger enter/exit events are delivered.
    void Step(float dt);

    const glm::vec3& Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    // Dynamic bodies rest on the plane y = height; off, they fall forever.
    void SetGroundPlane(bool enabled, float height = 0.0f);

    // Whether colliders on layers a and b may touch (both ways). Changing it re-tests every
    // pair at the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Nearest collider along the ray (direction need not be unit). A ray that starts inside a
    // collider does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity, int layerMask = kAllLayers);
    // The box (centre, half extents, orientation) swept along direction: the first collider
    // it meets. Colliders the box overlaps where it starts are not reported.
    bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                 RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                 float maxDistance = kInfinity, int layerMask = kAllLayers);
    // All colliders the sweep meets, nearest first; the same start rule.
    std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                       const glm::vec3& direction,
                                       const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                       float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every collider touching or inside the sphere, in registration order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         int layerMask = kAllLayers);

    // Reads every collider's Transform now. Steps and queries do it themselves.
    void SyncTransforms();
    // The object's layer changed: its colliders take it at the next step or query.
    void LayerChanged(GameObject& object);
    // An object on the way from colliders to their root turned into or out of identity, or is
    // about to get a new parent: the colliders below find their pose's source again.
    void ChainChanged(GameObject& object);
    // From a Transform the physics copies: its local pose changed, or it is going away.
    void PoseMoved(uint32_t watch, const Transform& transform);
    void ForgetPose(uint32_t watch);

    const PhysicsStats& Stats() const;

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void RegisterBody(Rigidbody& body);
    void UnregisterBody(Rigidbody& body);
    void ColliderChanged(int slot);

    [[maybe_unused]] World& world_;
    std::unique_ptr<PhysicsState> state_;
};

}  // namespace Engine
