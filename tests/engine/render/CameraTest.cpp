#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraFixture : ::testing::Test {
    World world;
    Camera& camera = world.CreateGameObject("cam").AddComponent<Camera>();
    CameraFixture() {
        world.GetInput().SetScreenSize(540, 960);
        // Looking down at the map from above and behind, as the game's camera does.
        camera.GetTransform().SetPosition({0, 20, -12});
        camera.GetTransform().LookAt({0, 0, 0});
    }
};

TEST_F(CameraFixture, ProjectionsAreInversesOfEachOther) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, 0, 5}, {-4, 1, -2}, {6, 0, 12}};
    for (const auto& p : points) {
        glm::vec3 s = camera.WorldToScreenPoint(p);
        ExpectNear(camera.ScreenToWorldPoint(s), p);
        Ray ray = camera.ScreenPointToRay({s.x, s.y});
        // The ray passes through the point.
        float t = glm::dot(p - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(t), p);
    }
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-2f);
    EXPECT_NEAR(centre.z, glm::length(glm::vec3(0, 20, -12)), 1e-3f);
    // Screen y grows upwards: a point further along +Z (away from the camera) sits higher.
    EXPECT_GT(camera.WorldToScreenPoint({0, 0, 5}).y, centre.y);
    EXPECT_GT(camera.WorldToScreenPoint({5, 0, 0}).x, centre.x);
}

TEST_F(CameraFixture, MainCameraPrefersTheTaggedOne) {
    auto& tagged = world.CreateGameObject("main").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &camera);
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &camera);
    World other;
    EXPECT_EQ(Camera::Main(other), nullptr);
}

TEST_F(CameraFixture, FieldOfViewAndAspect) {
    float before = camera.WorldToScreenPoint({5, 0, 0}).x - 270.0f;
    camera.fieldOfView *= 1.25f;  // a wider view shows the same point nearer the centre
    EXPECT_LT(camera.WorldToScreenPoint({5, 0, 0}).x - 270.0f, before);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    camera.orthographic = true;
    glm::vec3 s = camera.WorldToScreenPoint({1, 0, 1});
    ExpectNear(camera.ScreenToWorldPoint(s), {1, 0, 1});
}

}  // namespace
}  // namespace Engine
