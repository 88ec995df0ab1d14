/*
 * Keeps each object's local pose and derives its world pose from the chain of parents. The local
 * setters store a value and end in Changed, which tells the physics where needed and then marks
 * the cached world matrices of the subtree stale. LocalToWorldMatrix rebuilds a stale matrix on
 * demand, parents first. World-space setters convert their argument through the parent and reuse
 * the local setters, so they raise the same notices.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {
constexpr glm::vec3 kRight(1, 0, 0);
constexpr glm::vec3 kUp(0, 1, 0);
constexpr glm::vec3 kForward(0, 0, 1);
}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
    // Inverse of EulerToQuat: R = Ry * Rx * Rz.
    glm::quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; R(1,2) = -sin(x)
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Past about 89.2 degrees of pitch, cos(x) nears zero and with it both arguments of each atan2
    // below. Only yaw and roll combined can then be told: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the remaining turn into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (deg[i] < 0.0f) deg[i] += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, so this second test keeps the
        // result below 360.
        if (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}

// A dirty transform has only dirty descendants, which lets the walk stop early. The version rises
// even then, but those of the descendants do not; Version makes up for that.
void Transform::MarkDirty() {
    ++version_;
    owner_->GetWorld().NotePoseChange();
    if (worldDirty_) return;  // its descendants are dirty already
    worldDirty_ = true;
    for (const auto& child : owner_->children_) child->transform_.MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    // Read before the write, so Changed can tell whether the pose turned into or out of identity.
    const bool was = inPhysicsChain_ && IsIdentity();
    localPosition_ = p;
    Changed(was);
}
void Transform::SetLocalRotation(const glm::quat& q) {
    const bool was = inPhysicsChain_ && IsIdentity();
    localRotation_ = glm::normalize(q);
    Changed(was);
}
void Transform::SetLocalScale(const glm::vec3& s) {
    const bool was = inPhysicsChain_ && IsIdentity();
    localScale_ = s;
    Changed(was);
}
Transform::~Transform() {
    // poseWatch_ is the physics' index plus one. The world must still exist when a watched
    // transform goes.
    if (poseWatch_) owner_->GetWorld().GetPhysics().ForgetPose(poseWatch_ - 1);
}

void Transform::Changed(bool wasIdentity) {
    World& world = owner_->GetWorld();
    // Moving from the origin to (1, 0, 0) reports a chain change; going on to (2, 0, 0) does not.
    if (inPhysicsChain_ && wasIdentity != IsIdentity()) world.GetPhysics().ChainChanged(*owner_);
    if (poseWatch_) world.GetPhysics().PoseMoved(poseWatch_ - 1, *this);
    MarkDirty();
}
glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        Transform* parent = Parent();
        // Cleaning the parent before this flag clears keeps the rule that nothing clean sits below
        // a dirty transform.
        world_ = parent ? parent->LocalToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

glm::quat Transform::Rotation() const {
    glm::quat q = localRotation_;
    // Built from the local rotations rather than the matrix, so scale cannot distort it.
    for (Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
    return q;
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

// Multiplies per axis and ignores rotation, so it is approximate when a turned child sits under an
// unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * kForward;
}
glm::vec3 Transform::Right() const {
    return Rotation() * kRight;
}
glm::vec3 Transform::Up() const {
    return Rotation() * kUp;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Directions are only turned, never scaled or moved, so their length stays.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return Rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // With a yaw of 90 degrees, a local delta of (0, 0, 1) moves the object along world +X.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 u = up;
    // Looking straight along up leaves no sideways axis to build from; with the default up, +Z
    // takes its place.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) u = kForward;
    SetRotation(glm::quatLookAtLH(dir, u));
}

Transform* Transform::Parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    // The world pose must be read before relinking, since it is computed through the current
    // parent.
    glm::vec3 pos = Position();
    glm::quat rot = Rotation();
    glm::vec3 scale = LossyScale();
    owner_->SetParentInternal(parent ? &parent->GetGameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(scale / ps);
    } else {
        // MarkDirty stops at a dirty transform; clearing the flag makes it reach the children,
        // whose world pose changes too.
        worldDirty_ = false;
        MarkDirty();
    }
}

std::size_t Transform::ChildCount() const {
    return owner_->children_.size();
}
Transform& Transform::GetChild(std::size_t index) const {
    return owner_->children_.at(index)->transform_;
}

// Each name is matched against direct children only. For "Arm/Hand", every child named "Arm" is
// tried in turn until one holds "Hand".
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : owner_->children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return &child->transform_;
        if (Transform* t = child->transform_.Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::SiblingIndex() const {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return i;
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    std::size_t from = SiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C gives B, C,
    // A.
    index = std::min(index, list.size() - 1);
    auto item = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

uint32_t Transform::Version() const {
    // With the ancestors clean, the next change above reaches this transform; its own world
    // matrix need not be computed.
    if (const Transform* parent = Parent()) parent->LocalToWorldMatrix();
    // Compare it for a difference only: several changes between two reads may raise it just once.
    return version_;
}

}  // namespace Engine
