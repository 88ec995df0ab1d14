#pragma once

#include <cstdint>

// Bounds on the numbers scenario and replay files may hold. Anything outside is refused when
// read, so no conversion to float or to a frame count can overflow, and what a recording
// writes always reads back.
namespace Scenario::Limits {

// World and screen coordinates, and radii.
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kMinFrameTime = 1e-4;
inline constexpr double kMaxFrameTime = 1.0;
inline constexpr double kMaxTimeScale = 100.0;
// One advance or expect step: a day of game time.
inline constexpr double kMaxSeconds = 86400.0;
inline constexpr std::uint64_t kMaxFrames = 100'000'000;

}  // namespace Scenario::Limits
