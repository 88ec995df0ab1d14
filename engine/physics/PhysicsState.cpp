/*
 * Runs the simulation step and keeps the per-collider data it works on, in parallel arrays indexed
 * by slot. Step moves the bodies, syncs poses and shapes, gathers candidate pairs among moving
 * colliders and between moving and static ones, updates the pair table, and finally delivers exits
 * and enters. Registration hands out slots and links colliders to bodies; the generation count of
 * a slot tells whether a queued event still refers to the same registration. Handlers run at the
 * very end, so what they change can't disturb the step's own passes.
 */
#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"

namespace Engine {

uint32_t PhysicsState::AllocateSlot() {
    // Released slots wait in pendingFree because the pair table may still name them. They are
    // reclaimed here once more than 256 wait and they outnumber the live colliders: 300 waiting
    // against 200 live does it, 300 against 400 grows the arrays instead.
    if (freeSlots.empty() && pendingFree.size() > 256 &&
        pendingFree.size() > static_cast<std::size_t>(liveCount))
        DropDeadPairs();
    if (!freeSlots.empty()) {
        uint32_t s = freeSlots.back();
        freeSlots.pop_back();
        return s;
    }
    uint32_t s = static_cast<uint32_t>(slots.size());
    // All these arrays share the slot index, so a new per-slot array must grow here too.
    slots.emplace_back();
    shapes.emplace_back();
    alive.push_back(0);
    moving.push_back(0);
    trigger.push_back(0);
    layer.push_back(0);
    sphere.push_back(0);
    dirty.push_back(0);
    group.push_back(0);
    exclude.push_back(0);
    contactGroup.push_back(0);
    partner.push_back(0);
    gen.push_back(0);
    return s;
}

// Without a step for a long time, released slots pile up: drop their contacts now.
void PhysicsState::DropDeadPairs() {
    // Drops each contact with a dead side, without an exit event. This has to come before the
    // slots are handed out again, or a new collider would inherit the old contact and miss its
    // enter.
    pairs.Sweep([&](uint64_t key) {
        return !alive[PairTable::First(key)] || !alive[PairTable::Second(key)];
    });
    // The sweep cleared seen bits; outside a step none are set, so nothing was lost.
    freeSlots.insert(freeSlots.end(), pendingFree.begin(), pendingFree.end());
    pendingFree.clear();
}

Rigidbody* PhysicsState::FindBody(const Collider& c) {
    // A body that isn't registered is passed over and the search goes on upwards, so a disabled
    // body doesn't hide an enabled one above it.
    for (GameObject* o = &c.GetGameObject(); o; o = o->Parent())
        if (Rigidbody* b = o->GetComponent<Rigidbody>(); b && b->physics_) return b;
    return nullptr;
}

void PhysicsState::Reattach(Collider& c) {
    Rigidbody* body = FindBody(c);
    if (body == c.body_) return;
    if (c.body_) std::erase(c.body_->colliders_, &c);
    SetBody(c, body);
    if (body) body->colliders_.push_back(&c);
    // The slot's group is derived from the body, so it must be refreshed for the same-body filter
    // to hold.
    dirty[static_cast<uint32_t>(c.slot_)] = 1;
    anyDirty = true;
}

void PhysicsState::Register(Collider& c) {
    // A second call would give the collider two slots.
    if (c.physics_) return;
    uint32_t s = AllocateSlot();
    SlotInfo& info = slots[s];
    info = SlotInfo{};
    info.collider = &c;
    info.transform = &c.GetTransform();
    info.object = &c.GetGameObject();
    c.physics_ = &owner;
    c.slot_ = static_cast<int32_t>(s);
    // SetBody uses slot_ and the slot's object, so both are set before this. Refresh in turn needs
    // the pose from ReadPose, which is forced because the slot was just reset.
    SetBody(c, FindBody(c));
    if (c.body_) c.body_->colliders_.push_back(&c);
    ReadPose(s, true);
    Refresh(s);
    alive[s] = 1;
    NoteLayer(s);
    // Starts as moving, so that overlaps with settled colliders are found at the next step.
    moving[s] = 1;
    ++gen[s];
    ++liveCount;
}

void PhysicsState::Unregister(Collider& c) {
    if (c.slot_ < 0) return;
    uint32_t s = static_cast<uint32_t>(c.slot_);
    // A settled collider is part of the static list and grid, which must be rebuilt without it.
    if (!moving[s]) staticDirty = true;
    alive[s] = 0;
    moving[s] = 0;
    // Makes Deliver skip queued events that name this slot.
    ++gen[s];
    ReleasePose(slots[s].pose);
    // The object pointers stay: when a handler disables the second collider in the middle of an
    // event, SendBothWays still finds whom to tell.
    slots[s].collider = nullptr;
    pendingFree.push_back(s);
    --liveCount;
    if (c.body_) std::erase(c.body_->colliders_, &c);
    c.physics_ = nullptr;
    c.slot_ = -1;
    c.body_ = nullptr;
}

void PhysicsState::RegisterBody(Rigidbody& b) {
    if (b.physics_) return;
    bodies.push_back(&b);
    // Set before the loop, since FindBody accepts registered bodies only. A collider with a nearer
    // body of its own keeps it, as Reattach searches again from the collider.
    b.physics_ = &owner;
    for (Collider* c : b.GetGameObject().GetComponentsInChildren<Collider>())
        if (c->physics_) Reattach(*c);
}

void PhysicsState::UnregisterBody(Rigidbody& b) {
    if (!b.physics_) return;
    std::erase(bodies, &b);
    // Cleared first, so that FindBody no longer returns this body. The list is swapped out because
    // Reattach edits such lists while the loop runs.
    b.physics_ = nullptr;
    std::vector<Collider*> carried;
    carried.swap(b.colliders_);
    for (Collider* c : carried) {
        SetBody(*c, nullptr);
        // Flagged here and not left to Reattach, which returns early when no other body is found,
        // although the group has changed then too.
        dirty[static_cast<uint32_t>(c->slot_)] = 1;
        anyDirty = true;
        Reattach(*c);
    }
}

// Reads the Transform; true when the pose differs from the one seen last (or when forced).
uint32_t PhysicsState::WatchPose(Transform& t) {
    uint32_t watch;
    // Colliders below the same Transform share one copy, counted by users. poseWatch_ holds the
    // index plus one so that 0 can mean none: copy 0 is stored as 1.
    if (t.poseWatch_) {
        watch = t.poseWatch_ - 1;
    } else {
        if (freePoses.empty()) {
            freePoses.push_back(static_cast<uint32_t>(poses.size()));
            poses.emplace_back();
        }
        watch = freePoses.back();
        freePoses.pop_back();
        poses[watch] = PoseCopy{};
        poses[watch].transform = &t;
        t.poseWatch_ = watch + 1;
        // Fills the new copy straight away, as the caller reads its version next.
        PoseMoved(watch, t);
    }
    ++poses[watch].users;
    return watch;
}

void PhysicsState::ReleasePose(uint32_t& pose) {
    if (pose == kNoPose) return;
    PoseCopy& c = poses[pose];
    // The last user frees the entry. A Transform still there gets its watch number cleared, or it
    // would go on writing to an entry that may by then belong to another.
    if (--c.users == 0) {
        if (c.transform) c.transform->poseWatch_ = 0;
        c.transform = nullptr;
        freePoses.push_back(pose);
    }
    pose = kNoPose;
}

bool PhysicsState::ReadPose(uint32_t s, bool force) {
    SlotInfo& info = slots[s];
    if (!force && info.source == PoseSource::Chain) {
        // The same Transforms are off identity above: only that one's pose can have changed,
        // and its copy's version tells whether it was touched at all.
        if (info.pose == kNoPose) return false;
        const PoseCopy& c = poses[info.pose];
        if (c.version == info.version) return false;
        info.version = c.version;
        if (c.position == info.position && c.rotation == info.rotation && c.scale == info.scale)
            return false;
        info.position = c.position;
        info.rotation = c.rotation;
        info.scale = c.scale;
        return true;
    }
    // With at most one Transform off identity from the collider up to its root (a unit under
    // a pool's group, its volume at the unit's origin), the world pose is that one's local
    // pose: the numbers the matrices would give, without them.
    Transform* only = nullptr;
    bool several = false;
    for (GameObject* o = info.object; o; o = o->Parent()) {
        Transform& x = o->GetTransform();
        x.inPhysicsChain_ = true;
        if (x.IsIdentity()) continue;
        if (only) {
            several = true;
            break;
        }
        only = &x;
    }
    // Given back before a new watch is taken; info.pose is overwritten below, and the old copy's
    // user count would never fall.
    ReleasePose(info.pose);
    if (!several) {
        const glm::vec3 p = only ? only->LocalPosition() : glm::vec3(0.0f);
        const glm::quat q = only ? only->LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const glm::vec3 sc = only ? only->LocalScale() : glm::vec3(1.0f);
        // The stored numbers are comparable only if they came by this same way. After ChainChanged
        // the source is None, so the pose counts as moved.
        const bool same = !force && info.source == PoseSource::Chain && p == info.position &&
                          q == info.rotation && sc == info.scale;
        info.source = PoseSource::Chain;
        // With the whole way at identity there is nothing to watch: pose stays kNoPose, and the
        // shortcut at the top answers false until ChainChanged resets the source.
        if (only) {
            info.pose = WatchPose(*only);
            info.version = poses[info.pose].version;
        }
        if (same) return false;
        info.position = p;
        info.rotation = q;
        info.scale = sc;
        return true;
    }
    // Two or more Transforms off identity mean this one has a parent, which the matrix read below
    // relies on.
    Transform& t = *info.transform;
    uint32_t v = t.Version();
    if (!force && info.source == PoseSource::Matrix && v == info.version) return false;
    info.version = v;
    info.source = PoseSource::Matrix;
    // Position()'s sums from the parent's matrix, without the child's own.
    const glm::mat4& m = t.Parent()->LocalToWorldMatrix();
    const glm::vec4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition())[3];
    info.position = glm::vec3(m[0] * local.x + m[1] * local.y + m[2] * local.z + m[3] * local.w);
    info.rotation = t.Rotation();
    info.scale = t.LossyScale();
    return true;
}

// The world shape for the pose last read; spheres, the common moving shape, cheaply.
void PhysicsState::UpdateShape(uint32_t s) {
    SlotInfo& info = slots[s];
    // A sphere looks the same however it is turned, and without a centre offset the rotation has
    // no effect at all. The result must match what ShapeAt gives: radius 0.5 under scale (1, 2, 1)
    // is 1.
    if (!info.isSphere || !info.centered) {
        shapes[s] = info.collider->ShapeAt(info.position, info.rotation, info.scale);
        return;
    }
    const glm::vec3 center = info.position;
    glm::vec3 sc = glm::abs(info.scale);
    float r = info.radius * std::max(sc.x, std::max(sc.y, sc.z));
    WorldShape& sh = shapes[s];
    sh.type = ShapeType::Sphere;
    sh.center = center;
    sh.radius = r;
    sh.boundRadius = r;
    sh.min = center - glm::vec3(r);
    sh.max = center + glm::vec3(r);
}

void PhysicsState::Refresh(uint32_t s) {
    SlotInfo& info = slots[s];
    Collider& c = *info.collider;
    // These three are inputs of UpdateShape and must be set before it is called.
    info.isSphere = c.type_ == ShapeType::Sphere;
    info.centered = c.center_ == glm::vec3(0.0f);
    info.radius = std::abs(c.size_.x);
    UpdateShape(s);
    trigger[s] = c.isTrigger_ ? 1 : 0;
    layer[s] = static_cast<uint8_t>(info.object->Layer());
    sphere[s] = c.type_ == ShapeType::Sphere ? 1 : 0;
    // An address serves as identity: colliders carried by one body, or without a body on one
    // object, get equal values and so are recognised as belonging together.
    group[s] =
        c.body_ ? reinterpret_cast<uintptr_t>(c.body_) : reinterpret_cast<uintptr_t>(info.object);
    exclude[s] = static_cast<uint32_t>(c.excludeLayers_);
    contactGroup[s] = c.contactGroup_;
    partner[s] = c.contactPartner_;
    dirty[s] = 0;
}

// Sorts a moving collider for the grid: small ones by their centre, outsized ones (a long
// way box among small units would blow up the cell size) on their own. The size limit is
// twice the previous step's mean.
void PhysicsState::Classify(uint32_t s) {
    const WorldShape& sh = shapes[s];
    float r = sh.boundRadius;
    radiusSum += r;
    // A bit survives the AND only if each moving collider excludes that layer: 0110 and 0011 leave
    // 0010. The layer masks gather the opposite way, with OR.
    movingExcludeAll &= exclude[s];
    movingLayers |= 1u << layer[s];
    // The negated test also sends a NaN radius to the big list, keeping it out of the grid's
    // bounds.
    if (!(r <= smallLimit) || IsFar(sh.center)) {
        bigItems.push_back(s);
        return;
    }
    smallItems.push_back(s);
    // Parallel to smallItems: the same index must mean the same collider in both.
    smallSpheres.push_back(glm::vec4(sh.center, r));
    gridExcludeAll &= exclude[s];
    gridLayers |= 1u << layer[s];
    maxSmallRadius = std::max(maxSmallRadius, r);
    cMinX = std::min(cMinX, sh.center.x);
    cMaxX = std::max(cMaxX, sh.center.x);
    cMinZ = std::min(cMinZ, sh.center.z);
    cMaxZ = std::max(cMaxZ, sh.center.z);
}

void PhysicsState::StartClassify() {
    smallItems.clear();
    smallSpheres.clear();
    bigItems.clear();
    maxSmallRadius = 0.0f;
    radiusSum = 0.0f;
    // Each accumulator starts at its neutral value: all ones for AND, zero for OR, and inverted
    // infinities for the bounds, so the first collider sets them.
    movingExcludeAll = gridExcludeAll = ~0u;
    movingLayers = gridLayers = 0;
    cMinX = cMinZ = kInfinityF;
    cMaxX = cMaxZ = -kInfinityF;
}

void PhysicsState::Sync(bool stepping) {
    const uint64_t stamp = world.PoseStamp();
    // A query may skip the pass when nothing has changed. A step never may, because it also counts
    // idle steps and rebuilds the moving list.
    if (!stepping && stamp == syncedStamp && !anyDirty && !retestAll) return;
    if (stepping) {
        movingList.clear();
        StartClassify();
    }
    const uint32_t n = static_cast<uint32_t>(slots.size());
    blockLayers.assign((n + kBlock - 1) / kBlock, 0);
    for (uint32_t s = 0; s < n; ++s) {
        if (!alive[s]) continue;
        SlotInfo& info = slots[s];
        bool moved = ReadPose(s);
        bool changed = dirty[s] || retestAll;
        if (changed)
            Refresh(s);
        else if (moved)
            UpdateShape(s);
        // One layer mask per block of slots, rebuilt from live colliders in each pass; the block
        // count is rounded up so that a partly filled last block has its own.
        blockLayers[s / kBlock] |= 1u << layer[s];
        if (changed || moved) {
            info.idle = 0;
            // Something settled has changed, so it goes back to the moving side. This happens in a
            // query's sync too, so that the next step doesn't miss the movement.
            if (!moving[s]) {
                moving[s] = 1;
                staticDirty = true;
            }
        } else if (stepping && moving[s] && ++info.idle >= Physics::kSettleSteps) {
            // Reached at the 16th unchanged step after idle was set to 0. It comes before the test
            // below, so the collider is already missing from this step's moving list.
            moving[s] = 0;
            staticDirty = true;
        }
        if (stepping && moving[s]) {
            movingList.push_back(s);
            Classify(s);
        }
    }
    retestAll = false;
    anyDirty = false;
    syncedStamp = stamp;
}

void PhysicsState::Integrate(float dt) {
    const float g = glm::length(gravity);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody& b = *bodies[i];
        if (b.kinematic_ || b.sleeping_) {
            // Forces given to a body that isn't simulated are dropped, not saved up for when it
            // wakes.
            b.force_ = b.torque_ = glm::vec3(0.0f);
            continue;
        }
        Transform& t = b.GetTransform();
        glm::vec3 p = t.Position();
        glm::quat q = t.Rotation();
        float lowest = p.y;
        float inertiaRadius = 0.0f;
        for (std::size_t k = 0; k < b.colliders_.size(); ++k) {
            // Computed from the current Transform, as the stored shapes are only as fresh as the
            // last sync.
            WorldShape shape = b.colliders_[k]->ComputeWorldShape();
            // The first collider replaces the starting value, since all shapes may lie above the
            // body's origin. A sphere of radius 0.5 centred on a body at height 2 gives lowest 1.5
            // and below 0.5, so on ground at 0 the body rests at 0.5.
            lowest = k == 0 ? shape.min.y : std::min(lowest, shape.min.y);
            inertiaRadius = std::max(inertiaRadius, shape.boundRadius);
        }
        // Keeps the torque division from blowing up for bodies without colliders or with tiny
        // ones. The inertia is that of a solid sphere: mass 2 and radius 0.5 give 0.2.
        if (inertiaRadius < 0.05f) inertiaRadius = 0.5f;
        float inertia = 0.4f * b.mass_ * inertiaRadius * inertiaRadius;
        float below = p.y - lowest;

        glm::vec3 v = b.velocity_, w = b.angularVelocity_;
        if (b.useGravity_) v += gravity * dt;
        v += b.force_ / b.mass_ * dt;
        w += b.torque_ / inertia * dt;
        b.force_ = b.torque_ = glm::vec3(0.0f);
        // Dividing by 1 + drag * dt can't reverse the motion however large the drag: 10 over 0.1 s
        // halves the speed, where subtracting would stop it dead.
        v *= 1.0f / (1.0f + b.drag_ * dt);
        w *= 1.0f / (1.0f + b.angularDrag_ * dt);
        p += v * dt;
        // Adds the first-order change of a world-space spin. The sum is no longer of unit length,
        // hence the normalize.
        q = glm::normalize(q + glm::quat(0.0f, w.x, w.y, w.z) * q * (0.5f * dt));

        bool grounded = false;
        if (groundEnabled && p.y - below < groundHeight) {
            grounded = true;
            p.y = groundHeight + below;
            // A body already rising has no impact, and its upward speed is set to 0. An impact of
            // 4 with bounciness 0.5 leaves at 2; an impact of 0.8 would leave at 0.4, which is
            // below 0.5 and ends the bouncing.
            float impact = v.y < 0.0f ? -v.y : 0.0f;
            v.y = impact * b.bounciness_;
            if (v.y < 0.5f) v.y = 0.0f;
            // Sliding friction from the support and the impact, as a speed change.
            glm::vec3 slide(v.x, 0.0f, v.z);
            float speed = glm::length(slide);
            float loss = b.friction_ * (impact + g * dt);
            // Friction slows the slide but can't turn it round. Speed 3, friction 0.5, no impact,
            // gravity 10 and dt 0.02 lose 0.1 and leave 2.9.
            if (speed > 0.0f) slide *= std::max(0.0f, speed - loss) / speed;
            v.x = slide.x;
            v.z = slide.z;
            w *= std::max(0.0f, 1.0f - 4.0f * b.friction_ * dt);
        }
        // Tested before anything is written back, so the body keeps its last pose.
        if (!Finite(p) || !Finite(v) || !Finite(w) || !std::isfinite(q.w)) {
            Log::Error("Rigidbody on '" + b.Name() + "' left the finite world; stopped");
            b.Sleep();
            continue;
        }
        b.velocity_ = v;
        b.angularVelocity_ = w;
        t.SetPositionAndRotation(p, q);
        // Squared limits: a speed under 0.1 and a spin under 0.2, held on the ground for 0.3 s
        // without a break.
        if (grounded && glm::dot(v, v) < 0.01f && glm::dot(w, w) < 0.04f) {
            b.sleepTimer_ += dt;
            if (b.sleepTimer_ >= 0.3f) b.Sleep();
        } else {
            b.sleepTimer_ = 0.0f;
        }
    }
}

// A collider itself has no contact handlers: it is skipped.
void PhysicsState::Send(GameObject& target, const Collider* self, Collider& other, bool enter) {
    const auto& components = target.Components();
    // Goes by index and reads the size each time round, because a handler may add components to
    // this very object, which can invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c == self || !c->IsActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

void PhysicsState::SetBody(Collider& c, Rigidbody* body) {
    c.body_ = body;
    SlotInfo& info = slots[static_cast<uint32_t>(c.slot_)];
    GameObject* bodyObject = body ? &body->GetGameObject() : nullptr;
    // Null when the body sits on the collider's own object; otherwise that object would get each
    // event twice.
    info.bodyObject = bodyObject != info.object ? bodyObject : nullptr;
}

void PhysicsState::SendBothWays(uint32_t self, Collider& other, bool enter) {
    // From the slot, so the collider itself need not be fetched.
    const SlotInfo& info = slots[self];
    // Read before the first Send: a handler may register colliders, which can grow slots and leave
    // info dangling.
    GameObject* bodyObject = info.bodyObject;
    Send(*info.object, info.collider, other, enter);
    if (bodyObject) Send(*bodyObject, nullptr, other, enter);
}

void PhysicsState::Deliver(const std::vector<PendingEvent>& events, bool enter) {
    const std::size_t n = events.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Events touch objects all over the heap: fetch a few ahead.
        if (i + 8 < n) {
            Prefetch(&slots[events[i + 8].a]);
            Prefetch(&slots[events[i + 8].b]);
        }
        if (i + 4 < n) {
            const PendingEvent& f = events[i + 4];
            if (GameObject* o = slots[f.a].object) Prefetch(&o->Components());
            if (GameObject* o = slots[f.b].object) Prefetch(&o->Components());
        }
        const PendingEvent& e = events[i];
        // A generation that has moved on means an earlier handler disabled one of the two, even if
        // it was enabled again since. The check is made once per event, so both sides get it or
        // neither does.
        if (gen[e.a] != e.genA || gen[e.b] != e.genB) continue;
        // Both pointers are taken before any handler runs, as Unregister clears them in the slot.
        Collider* a = slots[e.a].collider;
        Collider* b = slots[e.b].collider;
        SendBothWays(e.a, *b, enter);
        SendBothWays(e.b, *a, enter);
    }
}

void PhysicsState::Step(float dt) {
    // Bodies move first, so the sync right after sees their new poses and contacts match where
    // things are now.
    Integrate(dt);
    Sync(true);
    boundCandidates.Clear();
    boxCandidates.Clear();
    enters.clear();
    exits.clear();
    BuildMovingGrid();
    if (staticDirty) {
        // One change raises two flags because the grid is needed in one branch only; its flag can
        // stay up through steps that take the other.
        staticListDirty = true;
        staticGridDirty = true;
        staticDirty = false;
    }
    if (staticListDirty) RebuildStaticList();
    // Whichever side is smaller looks up the other.
    if (staticList.size() <= movingList.size()) {
        StaticsQueryMovingGrid();
    } else {
        // The grid also goes stale without any static change, when the largest small moving radius
        // exceeds 1.5 times sMargin: with sMargin at 1, a radius of 1.6 forces a rebuild.
        if (staticGridDirty || maxSmallRadius > 1.5f * sMargin) RebuildStaticGrid();
        FindStaticPairs();
    }
    FindMovingPairs();
    Process(boundCandidates, true);
    Process(boxCandidates, false);
    SweepPairs();
    // Taken before delivery, so the counts describe the step itself and not what handlers do
    // afterwards.
    stats.colliders = liveCount;
    stats.moving = static_cast<int>(movingList.size());
    stats.contacts = static_cast<int>(pairs.Size());
    stats.enters = static_cast<int>(enters.size());
    stats.exits = static_cast<int>(exits.size());
    Deliver(exits, false);
    Deliver(enters, true);
}

}  // namespace Engine
