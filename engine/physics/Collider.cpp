/*
 * Keeps a collider's settings and builds its world shape from them and the Transform's pose. A
 * setter stores the value and, through MarkChanged, flags the collider's slot; the physics takes
 * the value over at its next sync, not at once. Enabling registers the collider and disabling or
 * destroying it unregisters it, and the physics fills in and clears the slot and body links.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/util/Log.h"

namespace Engine {

// physics_, slot_ and body_ keep their in-class defaults. Were they copied too, two colliders
// would claim one slot, and destroying the copy would unregister the original.
Collider::Collider(const Collider& other)
    : Component(other),
      size_(other.size_),
      direction_(other.direction_),
      type_(other.type_),
      isTrigger_(other.isTrigger_),
      center_(other.center_),
      excludeLayers_(other.excludeLayers_),
      contactGroup_(other.contactGroup_),
      contactPartner_(other.contactPartner_) {}

Collider::~Collider() {
    // Null once OnDisable has run, and also when the physics went first, since its destructor
    // clears this pointer.
    if (physics_) physics_->Unregister(*this);
}

void Collider::OnEnable() {
    GetWorld().GetPhysics().Register(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::MarkChanged() {
    // While unregistered there is no slot to flag, and nothing is lost: Register reads all
    // settings afresh.
    if (physics_) physics_->ColliderChanged(slot_);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkChanged();
}

void Collider::SetExcludeLayers(int layerMask) {
    if (excludeLayers_ == layerMask) return;
    excludeLayers_ = layerMask;
    MarkChanged();
}

void Collider::SetContactGroup(std::uintptr_t group) {
    if (contactGroup_ == group) return;
    contactGroup_ = group;
    MarkChanged();
}

void Collider::SetContactPartner(std::uintptr_t partner) {
    if (contactPartner_ == partner) return;
    contactPartner_ = partner;
    MarkChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkChanged();
}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

WorldShape Collider::ShapeAt(const glm::vec3& position, const glm::quat& rotation,
                             const glm::vec3& scale) const {
    // Sizes use the scale's magnitude, but the centre offset keeps its sign, so mirroring moves
    // the volume across: centre x 1 under scale -2 lands at -2, with its size doubled.
    glm::vec3 s = glm::abs(scale);
    glm::vec3 c = position + rotation * (center_ * scale);
    switch (type_) {
        case ShapeType::Sphere:
            // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5
            // under (1, 3, 2) becomes 1.5.
            return WorldShape::Sphere(c, std::abs(size_.x) * std::max({s.x, s.y, s.z}));
        case ShapeType::Box:
            return WorldShape::Box(c, rotation, glm::abs(size_) * 0.5f * s);
        case ShapeType::Capsule: {
            int d = direction_;
            // The radius scales with the larger of the two axes across the capsule. With radius
            // 0.5, height 2 and no scaling, half is 1 and the inner segment reaches 0.5 each way;
            // with height 0.5, half is raised to 0.5 and the segment shrinks to a point.
            float r = std::abs(size_.x) * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
            float half = std::max(std::abs(size_.y) * s[d] * 0.5f, r);
            glm::vec3 axis(0.0f);
            axis[d] = 1.0f;
            return WorldShape::Capsule(c, rotation * axis, half - r, r);
        }
    }
    return WorldShape::Sphere(c, 0.0f);
}

WorldShape Collider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    return ShapeAt(t.Position(), t.Rotation(), t.LossyScale());
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    return Shapes::ClosestPoint(ComputeWorldShape(), point);
}

void SphereCollider::SetRadius(float radius) {
    size_.x = radius;
    MarkChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    MarkChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    size_.x = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    size_.y = height;
    MarkChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // ShapeAt indexes vectors with this value, so a number outside 0 to 2 must never be stored.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '" + Name() + "': direction " + std::to_string(axis) +
                   " is not 0, 1 or 2; kept " + std::to_string(direction_));
        return;
    }
    direction_ = axis;
    MarkChanged();
}

}  // namespace Engine
