#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// How a looping tween starts its next pass: from the start again, backwards, or from where the
// last pass ended (value tweens only; others restart).
enum class LoopType { Restart, Yoyo, Incremental };

// Fast: the shortest turn to the end rotation. FastBeyond360: interpolates Euler angles, so
// turns of more than 360 degrees happen. The AxisAdd modes add the given Euler angles to the
// start rotation around the object's own axes or the parent's (world) axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Look-at turns: the direction's component along the given axis is dropped first, so the
// object turns only around that axis (Y: stays upright).
enum class AxisConstraint { None, X, Y, Z };

enum class PathType { Linear, CatmullRom };

// Full3D faces along the path in every direction; TopDown2D only turns around the up axis.
enum class PathMode { Full3D, TopDown2D };

struct PathOptions {
    PathType type = PathType::CatmullRom;
    PathMode mode = PathMode::Full3D;
    // Samples per segment used to move at constant speed along the curve.
    int resolution = 10;
    // When >= 0 the object faces the point this far ahead along the path (a fraction of its
    // length).
    float lookAhead = -1.0f;
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// Characters shown in place of the not yet revealed part of a text tween.
enum class ScrambleMode { None, Numerals, Uppercase, Lowercase, All };

}  // namespace Engine
