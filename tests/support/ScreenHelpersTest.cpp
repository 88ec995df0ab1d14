/*
 * Builds a camera object for several screen sizes and checks the field of view it ends up with,
 * the shared size coefficient, and the static access to the main camera. The screen size is set
 * before the helpers start, since they work from it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/other/CameraTransformMatrix.h"
#include "support/other/ScreenSizeHelper.h"

namespace Other {
namespace {

struct ScreenCase {
    int width, height;
    float fovFactor;
    float coefficient;
};

class ScreenSize : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSize, WidensTheViewOnScreensNarrowerThanNineBySixteen) {
    const ScreenCase& c = GetParam();
    Engine::World world;
    world.GetInput().SetScreenSize(c.width, c.height);
    Engine::GameObject& go = world.CreateGameObject("Main Camera");
    // Inactive until the 60 degree view is set and both helpers are attached, so they start on a
    // finished camera.
    go.SetActive(false);
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    go.AddComponent<ScreenSizeHelper>();
    go.AddComponent<CameraTransformMatrix>();
    go.SetActive(true);
    EXPECT_NEAR(camera.fieldOfView, 60.0f * c.fovFactor, 1e-3f);
    EXPECT_NEAR(ScreenSizeHelper::ScreenSizeCoefficient(), c.coefficient, 1e-4f);
    EXPECT_EQ(CameraTransformMatrix::MainCamera(), &camera);
    glm::vec3 p = CameraTransformMatrix::WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(p.x, c.width / 2.0f, 1e-2f);
}

// For 1080x2400 the factor is (2400/1080) / (16/9) = 1.25. The coefficients match the smaller of
// width/1080 and height/1920: 1, 1.333 and 0.5625.
INSTANTIATE_TEST_SUITE_P(Table, ScreenSize,
                         ::testing::Values(ScreenCase{1080, 2400, 1.25f, 1.0f},
                                           ScreenCase{1440, 2560, 1.0f, 1440.0f / 1080.0f},
                                           ScreenCase{1920, 1080, 1.0f, 1080.0f / 1920.0f}));

}  // namespace
}  // namespace Other
