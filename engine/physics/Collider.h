#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Shapes.h"

namespace Engine {

class Physics;
class Rigidbody;
struct PhysicsState;

// A volume that takes part in trigger contacts and queries while it is enabled on an active
// object. Its layer and tag are its object's. Sizes are in the object's local space and scale
// with the Transform's lossy scale.
class Collider : public Component {
public:
    ShapeType Type() const { return type_; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    int Layer() const;

    // Contact filters, on top of the collision matrix; a contact they end ends with an exit.
    // Layers (bit n for layer n) this collider never touches. Queries still see it.
    int ExcludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(int layerMask);
    // Colliders that share a non-zero group never touch each other: units that no rule lets
    // meet go in one group, and their pairs are dropped before the exact test.
    std::uintptr_t ContactGroup() const { return contactGroup_; }
    void SetContactGroup(std::uintptr_t group);
    // Two colliders that both have a non-zero partner touch only when each one's partner is the
    // other's group: two lanes of units where a unit meets only those of the opposite lane.
    // Their pairs are found by lane, so units of one lane never cost a test.
    std::uintptr_t ContactPartner() const { return contactPartner_; }
    void SetContactPartner(std::uintptr_t partner);

    // Its place in the physics while registered, else -1.
    int SlotIndex() const { return slot_; }
    // The enabled Rigidbody on this object or its nearest ancestor that has one, else nullptr.
    // Looked up when the collider or a body is enabled or disabled.
    Rigidbody* AttachedRigidbody() const { return body_; }
    // The shape in world space for the Transform's current pose.
    WorldShape ComputeWorldShape() const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

protected:
    explicit Collider(ShapeType type) : type_(type) {}
    // Copies the settings, not the registration.
    Collider(const Collider& other);
    ~Collider() override;

    void OnEnable() final;
    void OnDisable() final;
    void MarkChanged();

    // Shape parameters, read through the typed subclasses: sphere radius in x; capsule radius
    // in x, height in y; box size.
    glm::vec3 size_;
    int direction_ = 1;

private:
    friend class Physics;
    friend struct PhysicsState;

    WorldShape ShapeAt(const glm::vec3& position, const glm::quat& rotation,
                       const glm::vec3& scale) const;

    ShapeType type_;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    int excludeLayers_ = 0;
    std::uintptr_t contactGroup_ = 0;
    std::uintptr_t contactPartner_ = 0;
    Physics* physics_ = nullptr;
    int32_t slot_ = -1;
    Rigidbody* body_ = nullptr;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ShapeType::Sphere) { size_ = glm::vec3(0.5f); }
    float Radius() const { return size_.x; }
    void SetRadius(float radius);
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ShapeType::Box) { size_ = glm::vec3(1.0f); }
    // Full edge lengths.
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);
};

// A segment with a radius. Height is the full length end to end, caps included (never less
// than the diameter); direction is the local axis it lies along: 0 = x, 1 = y, 2 = z.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ShapeType::Capsule) { size_ = glm::vec3(0.5f, 2.0f, 0.0f); }
    float Radius() const { return size_.x; }
    void SetRadius(float radius);
    float Height() const { return size_.y; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
};

}  // namespace Engine
