/*
 * Puts the public physics calls on top of PhysicsState, which holds the slots, shapes and flags.
 * Changes to layers, filters and parents set flags there that the next sync acts on. Queries check
 * their input, let PhysicsState::Query propose slots, run the exact shape test on each one and,
 * for casts, sort the hits by distance. Colliders and bodies point back here while registered, so
 * the destructor cuts those links.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/util/Log.h"

namespace Engine {

Physics::Physics(World& world)
    : world_(world), state_(std::make_unique<PhysicsState>(*this, world)) {}

Physics::~Physics() {
    PhysicsState& st = *state_;
    // Colliders and bodies may outlive the physics. With their links cleared, their own later
    // disabling or destruction doesn't reach into freed state.
    for (PhysicsState::SlotInfo& s : st.slots)
        if (s.collider) {
            s.collider->physics_ = nullptr;
            s.collider->slot_ = -1;
            s.collider->body_ = nullptr;
        }
    for (Rigidbody* b : st.bodies) {
        b->physics_ = nullptr;
        b->colliders_.clear();
    }
}

void Physics::Step(float dt) {
    state_->Step(dt);
}

const glm::vec3& Physics::Gravity() const {
    return state_->gravity;
}
void Physics::SetGravity(const glm::vec3& gravity) {
    // A gravity that isn't finite is ignored and the old one stays; otherwise it would spread into
    // the velocity of each awake body that uses gravity.
    if (PhysicsState::Finite(gravity)) state_->gravity = gravity;
}
void Physics::SetGroundPlane(bool enabled, float height) {
    state_->groundEnabled = enabled;
    state_->groundHeight = height;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0-31, got " + std::to_string(a) + ", " +
                   std::to_string(b));
        return;
    }
    uint32_t* m = state_->ignore;
    uint32_t before = m[a];
    // The table is kept symmetric: both rows change together, so a lookup needs one row and the
    // comparison below needs only row a. Ignoring layers 2 and 5 sets bit 5 in row 2 and bit 2 in
    // row 5.
    if (ignore) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
    // Settled pairs aren't tested again by themselves. This flag makes the next sync refresh every
    // live collider and count it as moving; a call that changes nothing skips that cost.
    if (m[a] != before) state_->retestAll = true;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (state_->ignore[a] >> b) & 1u;
}

void Physics::SyncTransforms() {
    state_->Sync(false);
}

const PhysicsStats& Physics::Stats() const {
    return state_->stats;
}

void Physics::Register(Collider& collider) {
    state_->Register(collider);
}
void Physics::Unregister(Collider& collider) {
    state_->Unregister(collider);
}
void Physics::RegisterBody(Rigidbody& body) {
    state_->RegisterBody(body);
}
void Physics::UnregisterBody(Rigidbody& body) {
    state_->UnregisterBody(body);
}
namespace {

// Each registered collider's slot on the object.
template <class F>
void ForEachSlot(GameObject& object, F&& f) {
    // An object can carry several colliders, and those not registered have slot -1, which must not
    // be used as an index.
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get());
            collider && collider->SlotIndex() >= 0)
            f(collider->SlotIndex());
}

}  // namespace

void Physics::ChainChanged(GameObject& object) {
    ForEachSlot(object, [&](int slot) {
        // With no source, ReadPose can take neither of its shortcuts and walks up the parents
        // again. It then reports the pose as moved even if the numbers come out the same.
        state_->slots[static_cast<uint32_t>(slot)].source = PhysicsState::PoseSource::None;
        // A query's sync may return early when no pose has changed; this flag makes it run.
        state_->anyDirty = true;
    });
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
        ChainChanged(object.GetTransform().GetChild(i).GetGameObject());
}

void Physics::PoseMoved(uint32_t watch, const Transform& transform) {
    state_->PoseMoved(watch, transform);
}

void Physics::ForgetPose(uint32_t watch) {
    // The entry itself stays, because slots may still count as its users. ReleasePose recycles it
    // with the last of them and, finding null here, leaves the departed Transform alone.
    state_->poses[watch].transform = nullptr;
}

void Physics::LayerChanged(GameObject& object) {
    ForEachSlot(object, [&](int slot) { ColliderChanged(slot); });
}

void Physics::ColliderChanged(int slot) {
    state_->dirty[static_cast<uint32_t>(slot)] = 1;
    state_->anyDirty = true;
}

namespace {

bool UnitDirection(const glm::vec3& direction, glm::vec3& out) {
    float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length fails too, as do zero and infinite
    // ones.
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    out = direction / len;
    return true;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    // Stable, so hits at equal distance keep the order in which the query found them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    glm::vec3 dir;
    // Bad input gives an empty result. The negated test turns away a NaN distance as well as a
    // negative one, while infinity, the default, passes.
    if (!UnitDirection(direction, dir) || !(maxDistance >= 0.0f) || !PhysicsState::Finite(origin))
        return hits;
    PhysicsState& st = *state_;
    st.Query(layerMask, origin, dir, glm::vec3(0.0f), maxDistance, [&](uint32_t s) {
        ShapeHit h;
        if (Shapes::Raycast(st.shapes[s], origin, dir, maxDistance, h))
            hits.push_back({st.slots[s].collider, h.point, h.normal, h.distance});
    });
    SortByDistance(hits);
    return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask) {
    // Collects and sorts all hits to return the nearest, so it costs as much as RaycastAll. On a
    // miss, hit is left as it was.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::vec3& direction,
                                            const glm::quat& orientation, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    glm::vec3 dir;
    if (!UnitDirection(direction, dir) || !(maxDistance >= 0.0f) || !PhysicsState::Finite(center) ||
        !PhysicsState::Finite(halfExtents))
        return hits;
    OrientedBox box;
    box.center = center;
    box.half = glm::abs(halfExtents);
    glm::mat3 m = glm::mat3_cast(glm::normalize(orientation));
    for (int i = 0; i < 3; ++i) box.axis[i] = m[i];
    // Half extents of the upright box that encloses the turned one, used to widen the query. A box
    // with halves (1, 1, 1) turned 45 degrees about y gives about (1.41, 1, 1.41). With unturned
    // halves the query could pass over colliders that a corner reaches.
    glm::vec3 grow = glm::abs(box.axis[0]) * box.half.x + glm::abs(box.axis[1]) * box.half.y +
                     glm::abs(box.axis[2]) * box.half.z;
    PhysicsState& st = *state_;
    st.Query(layerMask, center, dir, grow, maxDistance, [&](uint32_t s) {
        ShapeHit h;
        if (Shapes::BoxSweep(box, dir, maxDistance, st.shapes[s], h))
            hits.push_back({st.slots[s].collider, h.point, h.normal, h.distance});
    });
    SortByDistance(hits);
    return hits;
}

bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                      const glm::vec3& direction, RaycastHit& hit, const glm::quat& orientation,
                      float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits =
        BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              int layerMask) {
    std::vector<Collider*> out;
    if (!PhysicsState::Finite(center) || !(radius >= 0.0f)) return out;
    PhysicsState& st = *state_;
    WorldShape probe = WorldShape::Sphere(center, radius);
    // A query with no direction and no length: it covers just the centre, widened by the radius on
    // each axis, and the exact overlap test then drops what lies in the corners.
    st.Query(layerMask, center, glm::vec3(0.0f), glm::vec3(radius), 0.0f, [&](uint32_t s) {
        if (Shapes::Overlap(probe, st.shapes[s])) out.push_back(st.slots[s].collider);
    });
    return out;
}

}  // namespace Engine
