/*
 * Builds tweens that move, scale and turn a Transform, and hands them to the TweenManager of its
 * world. Plain properties go through Value, which wraps a getter and a setter in a ValueTween;
 * motions that need more state have their own Tweener class here. Both routes end in Start, which
 * ties the tween to the GameObject before adding it. The classes take their parameters in the
 * constructor but read the transform in Startup, so Apply depends on Startup having run.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {
namespace {

// Compared with squared lengths, which spares a square root: it corresponds to a length of 1e-5.
constexpr float kTinyLength2 = 1e-10f;

TweenManager& ManagerOf(Transform& transform) {
    return transform.GetGameObject().GetWorld().Tweens();
}

Tween Start(Transform& transform, std::shared_ptr<detail::TweenCore> core, float duration) {
    GameObject& object = transform.GetGameObject();
    // The plain pointer is paired with the object's life handle, and both are set before the
    // manager receives the core.
    core->target = &object;
    core->targetLife = object.LifeHandle();
    return ManagerOf(transform).Add(std::move(core), duration);
}

// Callers name T explicitly because it cannot be deduced from a lambda. Their lambdas capture
// nothing, which lets them convert to these function pointers.
template <class T>
Tween Value(Transform& transform, T (*get)(const Transform&), void (*set)(Transform&, const T&),
            const T& end, float duration) {
    // The closures hold a plain pointer, so they must not be called once the transform is gone.
    Transform* t = &transform;
    auto core = std::make_shared<detail::ValueTween<T>>([t, get] { return get(*t); },
                                                        [t, set](const T& v) { set(*t, v); }, end);
    return Start(transform, std::move(core), duration);
}

// The rotation that turns +Z along dir, or nothing for a zero direction.
bool LookRotation(glm::vec3 dir, glm::vec3 up, glm::quat& out) {
    // On failure out keeps its old value, which LookAtTween relies on.
    if (glm::dot(dir, dir) < kTinyLength2) return false;
    dir = glm::normalize(dir);
    if (glm::dot(up, up) < kTinyLength2) up = glm::vec3(0, 1, 0);
    // With dir within about 0.8 degrees of the up axis the sideways axis can't be computed
    // reliably, so another up is used. Looking straight up with +Y as up switches to +Z.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    out = glm::quatLookAtLH(dir, up);
    return true;
}

// Scales the Euler angles by progress and adds the result to the start rotation. Building the
// delta from angles, rather than blending two quaternions, keeps turns of more than 360 degrees.
class AddRotationTween final : public detail::Tweener {
public:
    AddRotationTween(Transform& t, const glm::vec3& euler, bool localProperty, bool localAxes)
        : transform_(&t), euler_(euler), localProperty_(localProperty), localAxes_(localAxes) {}

protected:
    void Startup() override {
        start_ = localProperty_ ? transform_->LocalRotation() : transform_->Rotation();
    }
    void Apply(int loop, float eased) override {
        // Incremental loops continue from where the last one ended: 90 degrees in loop 2 at eased
        // 0.25 gives 2.25 turns of the step, or 202.5 degrees. Other loop types begin again from
        // the start rotation.
        const float turns = eased + (loopType == LoopType::Incremental ? loop : 0);
        const glm::quat delta = Transform::EulerToQuat(euler_ * turns);
        // Multiplying on the right turns around the object's own axes; on the left, around the
        // axes of the space the rotation was read in, world or parent.
        const glm::quat q = localAxes_ ? start_ * delta : delta * start_;
        if (localProperty_)
            transform_->SetLocalRotation(q);
        else
            transform_->SetRotation(q);
    }

private:
    Transform* transform_;
    glm::vec3 euler_;
    bool localProperty_;
    bool localAxes_;
    glm::quat start_{1, 0, 0, 0};
};

// Blends from the rotation at the start to one facing a fixed point. The goal is computed once in
// Startup, so later movement of the object does not change it.
class LookAtTween final : public detail::Tweener {
public:
    LookAtTween(Transform& t, const glm::vec3& point, AxisConstraint constraint,
                const glm::vec3& up)
        : transform_(&t), point_(point), up_(up), constraint_(constraint) {}

protected:
    void Startup() override {
        // Both ends begin equal, so if the point coincides with the object and LookRotation fails,
        // the tween just holds the current rotation.
        start_ = end_ = transform_->Rotation();
        glm::vec3 dir = point_ - transform_->Position();
        // Dropping a component keeps the view direction in the plane across that axis: with Y, an
        // offset of (3, 4, 0) becomes (3, 0, 0), so the object does not tilt towards the height of
        // the point.
        switch (constraint_) {
            case AxisConstraint::X:
                dir.x = 0.0f;
                break;
            case AxisConstraint::Y:
                dir.y = 0.0f;
                break;
            case AxisConstraint::Z:
                dir.z = 0.0f;
                break;
            case AxisConstraint::None:
                break;
        }
        LookRotation(dir, up_, end_);
    }
    void Apply(int, float eased) override {
        // Progress is not clamped here, so an ease that overshoots turns past the goal and back.
        transform_->SetRotation(glm::slerp(start_, end_, eased));
    }

private:
    Transform* transform_;
    glm::vec3 point_;
    glm::vec3 up_;
    AxisConstraint constraint_;
    glm::quat start_{1, 0, 0, 0};
    glm::quat end_{1, 0, 0, 0};
};

enum class PunchKind { Position, Scale, Rotation };

// Swings around the start value along a table of offsets. The table depends only on the
// constructor arguments; Startup adds the value to swing around, and Apply combines the two.
class PunchTween final : public detail::Tweener {
public:
    PunchTween(Transform& t, PunchKind kind, const glm::vec3& punch, float duration, int vibrato,
               float elasticity)
        : transform_(&t), kind_(kind) {
        // At least two swings are needed because sizes are divided by swings - 1. A vibrato of 10
        // over 0.5 seconds gives 5.
        const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        const float strength = glm::length(punch);
        // A zero punch would divide by zero here; with a zero direction the keys all become zero
        // and nothing moves.
        const glm::vec3 direction = strength > 0.0f ? punch / strength : glm::vec3(0.0f);
        const float back = std::clamp(elasticity, 0.0f, 1.0f);
        keys_.reserve(static_cast<std::size_t>(swings));
        ends_.reserve(static_cast<std::size_t>(swings));
        // Each swing is smaller than the last and takes longer; the last one comes home.
        float weight = 0.0f;
        // Swing i gets i + 1 shares of the time. Four swings make 10 shares and end at 0.1, 0.3,
        // 0.6 and 1.
        for (int i = 0; i < swings; ++i) weight += static_cast<float>(i + 1);
        float end = 0.0f;
        for (int i = 0; i < swings; ++i) {
            // Sizes fall evenly to zero: four swings with strength 3 give 3, 2, 1 and 0. Odd
            // swings are then reversed and scaled, so elasticity 0.5 gives 3, -1, 1 and 0.
            const float size =
                strength * static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1);
            glm::vec3 key = direction * size;
            if (i % 2 == 1) key *= -back;
            // The last offset and end time are written as exact values, so summed rounding errors
            // can't leave the transform off its start.
            keys_.push_back(i == swings - 1 ? glm::vec3(0.0f) : key);
            end += static_cast<float>(i + 1) / weight;
            ends_.push_back(i == swings - 1 ? 1.0f : end);
        }
    }

protected:
    void Startup() override {
        start_ =
            kind_ == PunchKind::Position ? transform_->LocalPosition() : transform_->LocalScale();
        startRotation_ = transform_->LocalRotation();
    }
    void Apply(int, float eased) override {
        // The offset table covers 0 to 1 only, so overshooting eases are held at its ends.
        const glm::vec3 offset = OffsetAt(std::clamp(eased, 0.0f, 1.0f));
        switch (kind_) {
            case PunchKind::Position:
                transform_->SetLocalPosition(start_ + offset);
                break;
            case PunchKind::Scale:
                transform_->SetLocalScale(start_ + offset);
                break;
            case PunchKind::Rotation:
                transform_->SetLocalRotation(startRotation_ * Transform::EulerToQuat(offset));
                break;
        }
    }

private:
    // Finds the swing that contains f and moves linearly from the previous key to its own. With
    // keys 3, -2, 1, 0 and ends 0.1, 0.3, 0.6, 1, f = 0.2 is halfway through the second swing and
    // gives 0.5.
    glm::vec3 OffsetAt(float f) const {
        std::size_t i = 0;
        while (i + 1 < ends_.size() && f > ends_[i]) ++i;
        const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : keys_[i - 1];
        const float begin = i == 0 ? 0.0f : ends_[i - 1];
        const float span = ends_[i] - begin;
        const float local = span > 0.0f ? std::clamp((f - begin) / span, 0.0f, 1.0f) : 1.0f;
        return from + (keys_[i] - from) * local;
    }

    Transform* transform_;
    PunchKind kind_;
    std::vector<glm::vec3> keys_;  // offset reached at the end of each swing
    std::vector<float> ends_;      // when each swing ends, as a fraction of the duration
    glm::vec3 start_{0.0f};
    glm::quat startRotation_{1, 0, 0, 0};
};

// Adds a row of equal parabolic hops along Y to a straight move. Fewer than one jump counts as
// one.
class JumpTween final : public detail::Tweener {
public:
    JumpTween(Transform& t, const glm::vec3& to, float power, int jumps, bool local)
        : transform_(&t), end_(to), power_(power), jumps_(std::max(1, jumps)), local_(local) {}

protected:
    void Startup() override {
        start_ = local_ ? transform_->LocalPosition() : transform_->Position();
        // A relative target is stored as an offset until now. It is changed in place, so a second
        // Startup would add the start again.
        if (relative) end_ += start_;
    }
    void Apply(int, float eased) override {
        glm::vec3 p = start_ + (end_ - start_) * eased;
        // The whole part of phase counts finished jumps and f is the place within the current one.
        // With 3 jumps at eased 0.5, phase is 1.5 and f is 0.5, the top of the second jump.
        const float phase = eased * static_cast<float>(jumps_);
        const float f = phase - std::floor(phase);
        // 4f(1 - f) is 0 at both ends and 1 in the middle, so power_ is the peak height and the
        // last jump lands on the target.
        p.y += power_ * 4.0f * f * (1.0f - f);
        if (local_)
            transform_->SetLocalPosition(p);
        else
            transform_->SetPosition(p);
    }

private:
    Transform* transform_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
    float power_;
    int jumps_;
    bool local_;
};

// Follows a curve through the waypoints and can turn the object along it. The curve can't be built
// before Startup because its first point is the position at that moment.
class PathTween final : public detail::Tweener {
public:
    PathTween(Transform& t, std::vector<glm::vec3> waypoints, const PathOptions& options,
              bool local)
        : transform_(&t), waypoints_(std::move(waypoints)), options_(options), local_(local) {
        // Leaves room for the start point that Startup inserts at the front.
        waypoints_.reserve(waypoints_.size() + 1);
    }

protected:
    void Startup() override {
        const glm::vec3 start = local_ ? transform_->LocalPosition() : transform_->Position();
        // Offsets are resolved before the start point goes in, or that point would be shifted too.
        if (relative)
            for (glm::vec3& p : waypoints_) p += start;
        waypoints_.insert(waypoints_.begin(), start);
        curve_ = PathCurve(std::move(waypoints_), options_.type, options_.resolution);
        // The points now belong to the curve; clearing puts the moved-from vector in a known
        // state.
        waypoints_.clear();
    }
    void Apply(int, float eased) override {
        const float f = std::clamp(eased, 0.0f, 1.0f);
        const glm::vec3 p = curve_.PointAt(f);
        if (local_)
            transform_->SetLocalPosition(p);
        else
            transform_->SetPosition(p);
        // A negative lookAhead moves the object without turning it.
        if (options_.lookAhead < 0.0f) return;
        // Zero would compare a point with itself and give no direction, so a small minimum
        // distance is kept.
        const float ahead = std::max(options_.lookAhead, 1e-3f);
        glm::vec3 dir = curve_.PointAt(std::min(f + ahead, 1.0f)) - p;
        // At the very end look along the way the path came in.
        if (glm::dot(dir, dir) < kTinyLength2) dir = p - curve_.PointAt(std::max(f - ahead, 0.0f));
        // Removes the part of dir along up, so the object turns only within the plane. This
        // projection is exact only if up has unit length.
        if (options_.mode == PathMode::TopDown2D) dir -= options_.up * glm::dot(dir, options_.up);
        glm::quat q;
        if (!LookRotation(dir, options_.up, q)) return;
        if (local_)
            transform_->SetLocalRotation(q);
        else
            transform_->SetRotation(q);
    }

private:
    Transform* transform_;
    std::vector<glm::vec3> waypoints_;
    PathOptions options_;
    bool local_;
    PathCurve curve_;
};

Tween Punch(Transform& t, PunchKind kind, const glm::vec3& punch, float duration, int vibrato,
            float elasticity) {
    return Start(t, std::make_shared<PunchTween>(t, kind, punch, duration, vibrato, elasticity),
                 duration);
}

// Fast goes through a quaternion, which can't hold whole turns: 450 degrees ends like 90.
// FastBeyond360 animates the angles themselves and keeps them. The add modes treat euler as a step
// from the start rotation.
Tween Rotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode, bool local) {
    switch (mode) {
        case RotateMode::Fast:
            return local ? DoLocalRotateQuaternion(t, Transform::EulerToQuat(euler), duration)
                         : DoRotateQuaternion(t, Transform::EulerToQuat(euler), duration);
        case RotateMode::FastBeyond360:
            if (local)
                return Value<glm::vec3>(
                    t, [](const Transform& x) { return x.LocalEulerAngles(); },
                    [](Transform& x, const glm::vec3& v) { x.SetLocalEulerAngles(v); }, euler,
                    duration);
            return Value<glm::vec3>(
                t, [](const Transform& x) { return x.EulerAngles(); },
                [](Transform& x, const glm::vec3& v) { x.SetEulerAngles(v); }, euler, duration);
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // Two separate choices: local selects which rotation is read and written, mode selects
            // whose axes the step turns around.
            return Start(t,
                         std::make_shared<AddRotationTween>(t, euler, local,
                                                            mode == RotateMode::LocalAxisAdd),
                         duration);
    }
    // A mode outside the enum yields an empty handle.
    return {};
}

}  // namespace

Tween DoMove(Transform& t, const glm::vec3& to, float duration) {
    return Value<glm::vec3>(
        t, [](const Transform& x) { return x.Position(); },
        [](Transform& x, const glm::vec3& v) { x.SetPosition(v); }, to, duration);
}

Tween DoLocalMove(Transform& t, const glm::vec3& to, float duration) {
    return Value<glm::vec3>(
        t, [](const Transform& x) { return x.LocalPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); }, to, duration);
}

Tween DoScale(Transform& t, const glm::vec3& to, float duration) {
    return Value<glm::vec3>(
        t, [](const Transform& x) { return x.LocalScale(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); }, to, duration);
}

Tween DoScale(Transform& t, float to, float duration) {
    return DoScale(t, glm::vec3(to), duration);
}

Tween DoRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
    return Rotate(t, euler, duration, mode, false);
}

Tween DoLocalRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
    return Rotate(t, euler, duration, mode, true);
}

Tween DoRotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return Value<glm::quat>(
        t, [](const Transform& x) { return x.Rotation(); },
        [](Transform& x, const glm::quat& v) { x.SetRotation(v); }, to, duration);
}

Tween DoLocalRotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return Value<glm::quat>(
        t, [](const Transform& x) { return x.LocalRotation(); },
        [](Transform& x, const glm::quat& v) { x.SetLocalRotation(v); }, to, duration);
}

Tween DoLookAt(Transform& t, const glm::vec3& point, float duration, AxisConstraint constraint,
               const glm::vec3& up) {
    return Start(t, std::make_shared<LookAtTween>(t, point, constraint, up), duration);
}

Tween DoPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    return Punch(t, PunchKind::Position, punch, duration, vibrato, elasticity);
}

Tween DoPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                   float elasticity) {
    return Punch(t, PunchKind::Scale, punch, duration, vibrato, elasticity);
}

Tween DoPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    return Punch(t, PunchKind::Rotation, punch, duration, vibrato, elasticity);
}

Tween DoJump(Transform& t, const glm::vec3& to, float jumpPower, int numJumps, float duration) {
    // The final flag selects the space: false reads and writes the world position, true the local
    // one.
    return Start(t, std::make_shared<JumpTween>(t, to, jumpPower, numJumps, false), duration);
}

Tween DoLocalJump(Transform& t, const glm::vec3& to, float jumpPower, int numJumps,
                  float duration) {
    return Start(t, std::make_shared<JumpTween>(t, to, jumpPower, numJumps, true), duration);
}

Tween DoPath(Transform& t, std::vector<glm::vec3> waypoints, float duration,
             const PathOptions& options) {
    // The vector is taken by value and moved on, so a caller who passes a temporary pays for no
    // copy of the points.
    return Start(t, std::make_shared<PathTween>(t, std::move(waypoints), options, false), duration);
}

Tween DoLocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration,
                  const PathOptions& options) {
    return Start(t, std::make_shared<PathTween>(t, std::move(waypoints), options, true), duration);
}

int DoKill(Transform& t, bool complete) {
    // Uses the same manager lookup as Start, so it searches where these tweens were added.
    return ManagerOf(t).Kill(t.GetGameObject(), complete);
}

int DoComplete(Transform& t, bool withCallbacks) {
    return ManagerOf(t).Complete(t.GetGameObject(), withCallbacks);
}

}  // namespace Engine
