#pragma once

#include <functional>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

struct Box {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// Where a perspective camera of this rotation and field of view stands so that every corner
// of `area` lands inside `ndcRect` (x0, y0, x1, y1 in normalised device coordinates) as close
// as it can: the tighter axis touches its edges, the other is centred in its slack.
glm::vec3 FitCameraPosition(const glm::quat& rotation, float verticalFovDegrees, float aspect,
                            const Box& area, const glm::vec4& ndcRect);

// Keeps its camera's rotation and moves it so the play area fills the screen's safe area on
// any shape, less insets kept for the screens' bars. The scenery around the area fills the
// rest. Fits early in the frame, so what projects through the camera in the same frame (the
// building overlays) sees the new shape, and again late for areas that changed meanwhile.
class CameraFraming : public Component {
public:
    // Ground rectangle plus the height of roofs and labels above it.
    Box area{{-10.0f, 0.0f, -17.5f}, {10.0f, 3.0f, 17.5f}};
    // Asked each frame; nothing keeps the last area.
    std::function<std::optional<Box>()> areaSource;
    // Canvas units (of the 1080 x 1920 reference) kept clear inside the safe area.
    glm::vec4 insets{24.0f, 40.0f, 24.0f, 150.0f};  // left, bottom, right, top

    void Fit();

protected:
    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Engine
