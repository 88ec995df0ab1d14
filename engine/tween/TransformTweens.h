#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Transform;

// Tweens of a transform, run by its world's TweenManager. Their target is the transform's
// GameObject: destroying it ends them quietly, and the object's tweens can be killed through
// it (DoKill, TweenManager::Kill). Start values are read when a tween starts.

Tween DoMove(Transform& transform, const glm::vec3& to, float duration);
Tween DoLocalMove(Transform& transform, const glm::vec3& to, float duration);
Tween DoScale(Transform& transform, const glm::vec3& to, float duration);
Tween DoScale(Transform& transform, float to, float duration);
// Euler angles in degrees, world rotation.
Tween DoRotate(Transform& transform, const glm::vec3& euler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform& transform, const glm::vec3& euler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DoRotateQuaternion(Transform& transform, const glm::quat& to, float duration);
Tween DoLocalRotateQuaternion(Transform& transform, const glm::quat& to, float duration);
// Turns +Z towards a world point, as seen from where the object is when the tween starts.
Tween DoLookAt(Transform& transform, const glm::vec3& point, float duration,
               AxisConstraint constraint = AxisConstraint::None,
               const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// Punches shake the local value away from where it is and back: the first swing reaches
// punch, each later one is smaller and the other way (scaled by elasticity, 0..1); vibrato is
// the number of swings per second. They end where they started.
Tween DoPunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);
Tween DoPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
// punch in Euler degrees around the local axes.
Tween DoPunchRotation(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);

// Moves to `to` while jumping: the height rises by jumpPower above the straight line and
// comes back down, numJumps times.
Tween DoJump(Transform& transform, const glm::vec3& to, float jumpPower, int numJumps,
             float duration);
Tween DoLocalJump(Transform& transform, const glm::vec3& to, float jumpPower, int numJumps,
                  float duration);

// Moves through the waypoints, starting from where the object is, at constant speed.
Tween DoPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
             const PathOptions& options = {});
Tween DoLocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                  const PathOptions& options = {});

// Every tween whose target is the transform's object; how many.
int DoKill(Transform& transform, bool complete = false);
int DoComplete(Transform& transform, bool withCallbacks = true);

}  // namespace Engine
